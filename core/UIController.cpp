/*
 * Turns game events into screen changes. LocateController registers the controller, and
 * OnEventRaise then fetches the screen group for each event and compares the name with the known
 * ones. The currency event refreshes the display without changing the screen, and names that match
 * nothing are ignored.
 */
#include "core/UIController.h"

#include "chat/ScreenChat.h"
#include "companion/ScreenGallery.h"
#include "companion/ScreenGalleryV2.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/EventList.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "home/ScreenShop.h"
#include "home/ScreenStart.h"

namespace ZEV {

void UIController::LocateController() { ::Controllers::Add<UIController>(this); }

bool UIController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void UIController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  namespace GP = EventList::GamePlay;
  UIGroup* ui = UI();
  if (!ui) {
    // Other events would do nothing here even with a group, so only names starting with
    // "GamePlay." are worth a warning.
    if (gameEvent.starts_with("GamePlay.")) engine::Log::Warning("UIController: no screen group for " + std::string(gameEvent));
    return;
  }
  if (gameEvent == GP::START_SCREEN) {
    ui->ShowScreen(ui->ScreenStart());
  } else if (gameEvent == GP::CHAT_SCREEN) {
    ui->ShowScreen(ui->ScreenChat());
  } else if (gameEvent == GP::GALLERY) {
    ui->ShowScreen(ui->ScreenGallery());
  } else if (gameEvent == GP::GENERATED_ONE) {
    ui->ShowScreen(ui->ScreenResultOne());
  } else if (gameEvent == GP::GENERATED_MULTI) {
    ui->ShowScreen(ui->ScreenResultMulti());
  } else if (gameEvent == GP::SHOP_SCREEN) {
    ui->ShowScreen(ui->ScreenShop());
  } else if (gameEvent == GP::NEW_GIRL_FRIEND) {
    const ZEV::Game* game = Game();
    // The wizard is cleared before it is shown, so it does not open with the previous entries;
    // this happens only when the configuration selects the new creation screens.
    if (game && game->isNewCreateGFUI)
      if (ScreenNewGF2* wizard = ui->ScreenNewGf2()) wizard->ClearFill();
    ui->ShowScreenNewGF();
  } else if (gameEvent == GP::UPDATE_CURRENCY_UI) {
    ui->UpdateCurrency();
  }
}

}  // namespace ZEV
