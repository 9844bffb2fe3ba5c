/*
 * Keeps the screen that stands for the current game state and passes changes of the player record
 * on to the save event. SetGameStateNewGF picks one of two screens by a game flag and hands it to
 * SetGameState, which also switches the currency button to match.
 */
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenUI.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"

namespace ZEV {

void GamePlayGroup::SetGameState(ScreenUI* screen) {
  m_GameState = screen;
  UIGroup* ui = UI();
  if (!ui) return;
  // Buying more currency in the middle of a picture result would leave that result behind.
  bool isResultScreen = screen && (screen == static_cast<ScreenUI*>(ui->ScreenResultMulti()) ||
                                   screen == static_cast<ScreenUI*>(ui->ScreenResultOne()));
  ui->UpdateCurrencyAddEvent(!isResultScreen);
}

void GamePlayGroup::SetGameStateNewGF() {
  UIGroup* ui = UI();
  if (!ui) {
    engine::Log::Warning("SetGameStateNewGF: no screen group");
    SetGameState(nullptr);
    return;
  }
  const ZEV::Game* game = Game();
  if (game && game->isNewCreateGFUI) {
    SetGameState(ui->ScreenNewGf2());
  } else {
    SetGameState(ui->ScreenNewGirlFriend());
  }
}

// The event follows the change, so its listeners meet the updated record. It is raised even with
// an empty action or no player record.
void GamePlayGroup::SetPlayerData(const std::function<void(PlayerSecret&)>& action) {
  if (action) {
    if (PlayerSecret* player = PlayerData()) action(*player);
  }
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace ZEV
