#pragma once
// The interfaces a component implements to receive input. The EventSystem finds a handler by
// walking up from the node under the pointer to the first node with an active component that
// implements the interface, and calls every such component on that node.
//
// This header groups the small handler interfaces on purpose: each is one method, and a reader
// wants the whole set at a glance.
#include <string_view>

#include "engine/ui/Key.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerEnterHandler {
public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Down and up on the same handler without a drag in between.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Held down for LongPressSeconds without dragging; a handled long press suppresses the click.
class ILongPressHandler {
public:
  virtual ~ILongPressHandler() = default;
  virtual void OnLongPress(PointerEventData& data) = 0;
  virtual float LongPressSeconds() const { return 0.5f; }
};
class IInitializePotentialDragHandler {
public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
// Keyboard focus.
class ISelectHandler {
public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Text and keys for the selected node. OnKey returns true when it used the key.
class IKeyboardHandler {
public:
  virtual ~IKeyboardHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual bool OnKey(Key key) = 0;
};

}  // namespace engine::ui
