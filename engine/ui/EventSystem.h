#pragma once
// Turns raw input (one pointer, the wheel, text and keys, in window pixels) into handler calls on
// the UI tree. The input pump calls the Pointer*/Wheel/TextInput/Key methods during the Input
// phase; each is handled at once against the layout of the previous frame.
//
// Hit testing: root canvases from the highest sorting order down; within a canvas the last drawn
// raycast target under the point wins. Graphics under a CanvasGroup that does not block raycasts
// are skipped; clipped-out parts of masked subtrees do not count. So an opaque backdrop with a
// raycast target swallows the pointer for everything beneath it.
//
// Focus: pressing selects the nearest ISelectHandler above the hit (or nothing), deselecting
// the previous one. Text and keys go to the selected node's IKeyboardHandler; keys it does not
// use are offered to onUnhandledKey (Escape to close a popup, for example).
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/kernel/Object.h"
#include "engine/ui/Key.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Vec2.h"

namespace engine {
class Node;
}

namespace engine::ui {

class UiSystem;

class EventSystem {
public:
  explicit EventSystem(UiSystem& owner) : m_Owner(owner) {}

  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);
  // dy > 0: wheel turned away from the user (content towards its top); dx > 0: to the right.
  void Wheel(float dy, float dx = 0);
  void TextInput(std::string_view utf8);
  void Key(ui::Key key);
  // Real time passing (long presses); the UiSystem calls it every frame.
  void Tick(float unscaledDt);

  // The top-most raycast target under a window point, or null.
  Node* Raycast(Vec2 screen);
  // Every raycast target under a window point, top-most first (out is cleared first).
  void RaycastAll(Vec2 screen, std::vector<Node*>& out);

  Node* SelectedNode() const { return m_Selected.Get(); }
  void SetSelectedNode(Node* node);
  // True while the selected node takes text (the pump turns on text input then).
  bool WantsTextInput() const;

  const PointerEventData& Pointer() const { return m_Data; }
  bool IsPointerDown() const { return m_Data.pressed; }

  Event<ui::Key> onUnhandledKey;
  float dragThreshold = 10;  // window pixels

  // An overlay (the developer GUI) reads the raw input of each frame whether or not the UI is
  // enabled: text, keys and wheel since the last take; the pointer is Pointer().
  struct RawInput {
    std::string text;
    std::vector<ui::Key> keys;
    float wheel = 0;
    Vec2 position;      // the pointer, kept across takes
    bool down = false;  // the button is held, kept across takes
    bool pressed = false;  // went down since the last take (a tap within one frame shows)
  };
  RawInput TakeRawInput();
  // While disabled the UI tree gets no input (an overlay has it); the raw input is still kept.
  void SetEnabled(bool enabled);
  bool Enabled() const { return m_Enabled; }

private:
  void UpdateHover(Node* hit);
  // The top-most hit under node; with all set, every hit is collected there too.
  Node* RaycastNode(Node& node, Vec2 screen, bool blocked, std::vector<Node*>* all = nullptr);

  UiSystem& m_Owner;
  RawInput m_Raw;
  bool m_Enabled = true;
  PointerEventData m_Data;
  Weak<Node> m_ClickNode;
  Weak<Node> m_LongPressNode;
  bool m_LongPressFired = false;
  Weak<Node> m_Selected;
  std::vector<Weak<Node>> m_Hovered;
  std::vector<Weak<Node>> m_NewHovered;
};

}  // namespace engine::ui
