#pragma once
// A drag area that reports swipes when the drag ends: the direction of release minus press,
// normalised, against swipeThreshold on each axis (strictly; a diagonal drag can report two).
// Up means towards the top of the screen. A drag that ends where it began reports nothing.
#include "core/_BaseBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Vec2.h"

namespace ZEV {

class DragSwipeHandler : public _BaseBehaviour,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
public:
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  // The swipes of a drag from press to release, both in window pixels (y down).
  void Swipe(engine::Vec2 press, engine::Vec2 release);

  float swipeThreshold = 0.5f;
  engine::Event<> OnSwipeUp;
  engine::Event<> OnSwipeDown;
  engine::Event<> OnSwipeRight;
  engine::Event<> OnSwipeLeft;
};

}  // namespace ZEV
