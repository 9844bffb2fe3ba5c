/*
 * Creates a titled screen with one Retry button and, in Start, wires it to report the click and
 * then raise the end-of-level advert event.
 */
#include "home/ScreenLevelLose.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickBtnRetry.h"

namespace ZEV {

ScreenLevelLose* ScreenLevelLose::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenLevelLose>(parent, "ScreenLevelLose", "Level failed");
  screen->btnRetry = ScreenLayout::AddButton(screen->gameObject(), "BtnRetry", "Retry", {0, -100});
  return screen;
}

void ScreenLevelLose::Start() {
  listButtonHideOnClick.emplace_back(btnRetry.Get());
  SetEvent(btnRetry.Get(), [] {
    TrackingEvent::ClickBtnRetry click;
    // Tracking is optional: with no hub the push is skipped and the advert event below is still
    // raised.
    if (ServicesController* hub = Services()) hub->PushEvent(click);
    EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
  });
}

}  // namespace ZEV
