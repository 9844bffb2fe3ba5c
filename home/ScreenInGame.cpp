/*
 * Builds the level screen's label and buttons, then wires the clicks in Start. A restart raises
 * the end-of-level advert event and reports a replay to the services hub. The widgets are held by
 * weak references, so the label is checked before its text changes.
 */
#include "home/ScreenInGame.h"

#include <string>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickBtnReplay.h"

namespace ZEV {

ScreenInGame* ScreenInGame::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenInGame>(parent, "ScreenInGame", "Level");
  engine::Node* node = screen->gameObject();
  // The text stands until SetLevel replaces it: SetLevel(7) makes it "LEVEL 7".
  engine::ui::Text* level = ScreenLayout::AddLabel(node, "TxtLevel", "LEVEL 1", {0, 500}, {900, 160}, ScreenLayout::TITLE_FONT);
  level->SetFontStyle(engine::media::FontStyle::Bold);
  screen->txtLevel = level;
  screen->btnRestart = ScreenLayout::AddButton(node, "BtnRestart", "Restart", {0, 100});
  screen->btnLevelWin = ScreenLayout::AddSecondaryButton(node, "BtnLevelWin", "Win", {-170, -150}, {300, 140});
  screen->btnLevelLose = ScreenLayout::AddSecondaryButton(node, "BtnLevelLose", "Lose", {170, -150}, {300, 140});
  return screen;
}

void ScreenInGame::SetLevel(int level) {
  if (engine::ui::Text* label = txtLevel.Get()) label->SetText("LEVEL " + std::to_string(level));
}

void ScreenInGame::Start() {
  listButtonHideOnClick.emplace_back(btnRestart.Get());
  SetEvent(btnRestart.Get(), [] {
    EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
    TrackingEvent::ClickBtnReplay replay;
    // The advert event has already been raised here, so a missing hub costs only the tracking.
    if (ServicesController* hub = Services()) hub->PushEvent(replay);
  });
  SetEvent(btnLevelWin.Get(), [] {});
  SetEvent(btnLevelLose.Get(), [] {});
}

}  // namespace ZEV
