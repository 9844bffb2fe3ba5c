/*
 * Judges a drag by its press and release positions alone; the path between them does not count, so
 * the begin and move handlers are empty.
 */
#include "home/DragSwipeHandler.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace ZEV {

void DragSwipeHandler::OnBeginDrag(engine::ui::PointerEventData&) {}

void DragSwipeHandler::OnDrag(engine::ui::PointerEventData&) {}

void DragSwipeHandler::OnEndDrag(engine::ui::PointerEventData& data) { Swipe(data.pressPosition, data.position); }

void DragSwipeHandler::Swipe(engine::Vec2 press, engine::Vec2 release) {
  // Window pixels grow downwards; a swipe up is a negative pixel step.
  const float dx = release.x - press.x;
  const float dy = press.y - release.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The negated test also returns for a NaN length.
  if (!(length > 0)) return;
  // A step of 30 right and 40 up gives 0.6 and 0.8, so at a threshold of 0.5 both events fire.
  const float x = dx / length, y = dy / length;
  if (x > swipeThreshold) OnSwipeRight.Invoke();
  if (x < -swipeThreshold) OnSwipeLeft.Invoke();
  if (y > swipeThreshold) OnSwipeUp.Invoke();
  if (y < -swipeThreshold) OnSwipeDown.Invoke();
}

}  // namespace ZEV
