#pragma once
// The immediate-mode GUI layer for developer tools. One Dear ImGui context per layer (one layer
// per run), with DejaVu Sans. Each frame has one pass: at the input phase the pass begins, fed
// from the UI's input (pointer position and button, wheel, typed text and editing keys, the same
// path scripted input takes); components call ImGui during their updates; at the layout phase
// the pass ends. The renderer then draws the pass's triangles over the UI with its own
// primitives, so a window and an offscreen picture show the same thing; without a renderer the
// passes still run at the given size, so headless runs press widgets too.
//
// Widgets drawn through Item() record their rectangle under their label; the rectangles of the
// last finished pass are what scripts press (WidgetRect). The records reuse their storage, so a
// steady pass allocates nothing for them. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/ui/Key.h"
#include "engine/ui/Rect.h"

struct ImGuiContext;

namespace engine {

class Renderer;

class ImGuiLayer {
public:
  // width x height: the pass size when no renderer tells it.
  ImGuiLayer(App& app, int width, int height);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  static ImGuiLayer* Current();
  static constexpr float FONT_PIXELS = 20;  // a phone-sized panel stays readable at 540 wide

  // Takes the pass size from the renderer from now on (null: the fixed size).
  void SetRenderer(Renderer* renderer) { m_Renderer = renderer; }
  float Width() const { return m_Width; }
  float Height() const { return m_Height; }
  bool InPass() const { return m_InPass; }

  // Records the rectangle of the last ImGui item under label + suffix (the first one drawn wins).
  void Item(std::string_view label, std::string_view suffix = {});
  // As Item, under label + "/" + index (the inputs of a row, the options of a list).
  void Item(std::string_view label, char separator, size_t index);
  std::optional<Rect> WidgetRect(const std::string& label) const;
  std::vector<std::string> WidgetLabels() const;

  // The last finished pass drew something (a window then redraws every frame).
  bool Shows() const;
  // Draws the last finished pass through renderer (after the UI).
  void Draw(Renderer& renderer);

private:
  struct Phase : FrameSystem {
    ImGuiLayer* owner = nullptr;
    bool begin = true;
    void Tick(float, float unscaledDt) override { begin ? owner->Begin(unscaledDt) : owner->End(); }
  };
  void Begin(float dt);
  void End();

  App& m_App;
  ImGuiContext* m_Context = nullptr;
  Renderer* m_Renderer = nullptr;
  float m_Width, m_Height;
  bool m_InPass = false;
  Phase m_Begin, m_End;
  struct Record {
    std::string label;
    Rect rect;
  };
  // Slots [0, count) hold the pass's records; the rest keep their capacity for later passes.
  std::vector<Record> m_Building, m_Last;
  size_t m_BuildingCount = 0, m_LastCount = 0;
  Record& NextRecord();
  std::vector<ui::Key> m_Keys;  // keys not yet given to a pass
  struct Atlas;
  Atlas* m_Atlas = nullptr;
};

}  // namespace engine
