/*
 * Creates a titled screen with one Next button and, in Start, wires it to report the click and
 * then raise the end-of-level advert event.
 */
#include "home/ScreenLevelWin.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickBtnNext.h"

namespace ZEV {

ScreenLevelWin* ScreenLevelWin::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenLevelWin>(parent, "ScreenLevelWin", "Level complete");
  screen->btnNext = ScreenLayout::AddButton(screen->gameObject(), "BtnNext", "Next", {0, -100});
  return screen;
}

void ScreenLevelWin::Start() {
  listButtonHideOnClick.emplace_back(btnNext.Get());
  SetEvent(btnNext.Get(), [] {
    TrackingEvent::ClickBtnNext click;
    // Only the tracking depends on the hub; the advert event below is raised with or without it.
    if (ServicesController* hub = Services()) hub->PushEvent(click);
    EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
  });
}

}  // namespace ZEV
