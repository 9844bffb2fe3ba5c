#pragma once
// The toolkit's frame plug-in. Construct one per App (after the App): it registers the pointer
// timing at the Input phase and the layout pass at the Layout phase, owns the EventSystem, knows
// the window size in pixels and the root canvases. One UiSystem is current at a time.
//
// Layout: a size change marks the layout root of the changed node dirty (MarkLayoutForRebuild);
// the layout phase re-lays out each dirty subtree once and clears the queue. A frame with nothing
// dirty does no layout work and allocates nothing. RebuildLayoutNow() runs the pass at once.
//
// Drawing: BuildDrawList fills a renderer's list from every root canvas in sorting order.
#include <utility>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/kernel/Object.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class UiSystem : public FrameSystem {
public:
  static constexpr Vec2 DEFAULT_SCREEN_SIZE{540, 960};

  explicit UiSystem(App& app);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem* Current();

  EventSystem& Events() { return m_Events; }
  App& GetApp() { return m_App; }

  // Window size in pixels (the renderer sets it on resize; tests set it directly).
  Vec2 ScreenSize() const { return m_ScreenSize; }
  void SetScreenSize(Vec2 pixels);
  // The display's density in dots per inch; 0 when it is not known (offscreen, headless).
  float ScreenDpi() const { return m_ScreenDpi; }
  void SetScreenDpi(float dpi) { m_ScreenDpi = dpi; }
  // The part of the window free of notches and bars, in window pixels. The whole window on a
  // desktop unless insets are set (tests).
  Rect SafeArea() const;
  void SetSafeAreaInsets(float left, float top, float right, float bottom);

  void MarkLayoutForRebuild(RectTransform* rect);
  // Lays out every dirty subtree now.
  void RebuildLayoutNow();
  void RebuildSubtreeNow(RectTransform* root);
  bool IsLayoutDirty() const { return !m_Dirty.empty(); }
  uint64_t SubtreeRebuilds() const { return m_SubtreeRebuilds; }

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);
  // Root canvases in drawing order (lowest sorting order first; ties in registration order).
  const std::vector<Canvas*>& RootCanvases();

  void BuildDrawList(DrawList& out);

  // The layout phase.
  void Tick(float dt, float unscaledDt) override;

private:
  class InputPhase : public FrameSystem {
  public:
    explicit InputPhase(UiSystem& owner) : m_Owner(owner) {}
    void Tick(float dt, float unscaledDt) override;

  private:
    UiSystem& m_Owner;
  };

  App& m_App;
  InputPhase m_InputPhase;
  EventSystem m_Events;
  LayoutRebuilder m_Rebuilder;
  Vec2 m_ScreenSize = DEFAULT_SCREEN_SIZE;
  float m_ScreenDpi = 0;
  float m_Insets[4] = {0, 0, 0, 0};  // left, top, right, bottom
  std::vector<Weak<RectTransform>> m_Dirty;
  std::vector<Weak<RectTransform>> m_Processing;
  std::vector<std::pair<const Node*, bool>> m_Queued;
  std::vector<Weak<Canvas>> m_Canvases;
  std::vector<Canvas*> m_Sorted;
  bool m_Rebuilding = false;
  uint64_t m_SubtreeRebuilds = 0;
  UiSystem* m_Previous = nullptr;
};

}  // namespace engine::ui
