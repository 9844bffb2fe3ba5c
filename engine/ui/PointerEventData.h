#pragma once
// The one pointer's state, handed to every pointer handler. Positions are window pixels.
#include "engine/kernel/Node.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

struct PointerEventData {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;        // since the previous pointer event
  Vec2 scrollDelta;  // wheel notches: y > 0 away from the user (towards the top), x > 0 right
  Node* hit = nullptr;  // top-most raycast target under the pointer (this event)
  Weak<Node> pointerPress;  // node that took the press
  Weak<Node> pointerDrag;   // node that takes drags
  bool pressed = false;
  bool dragging = false;
  float pressDuration = 0;  // real seconds since the press
};

}  // namespace engine::ui
