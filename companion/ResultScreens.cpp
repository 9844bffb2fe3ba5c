/*
 * Holds the steps the result screens share: the button row, going back, storing the chosen picture
 * and opening the profile. AddNewGirlFriend and AddNewLook change the player record through
 * GamePlayGroup and then prepare the main menu screen, which OpenHer later shows. ShowBusy and
 * ReleaseBusy bracket a running request.
 */
#include "companion/ResultScreens.h"

#include "companion/PriceButton.h"
#include "core/GroupPopup.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "core/_BaseBehaviour.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "home/PanelCostView.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenStart.h"

namespace ZEV {

void ResultScreens::AddButtonRow(engine::Node* node, const char* okLabel, engine::Weak<engine::ui::Button>& regenerate,
                                 engine::Weak<PanelCostView>& price, engine::Weak<engine::ui::Button>& ok) {
  PriceButton regen = PriceButton::Add(node, "BtnReGen", "Regenerate", {-250, -760});
  regenerate = regen.button;
  price = regen.cost;
  ok = ScreenLayout::AddButton(node, "BtnOK", okLabel, {250, -760}, {440, 160});
}

void ResultScreens::Back(bool isNewGF) {
  UIGroup* ui = Pool::Get<UIGroup>();
  if (!ui) return;
  if (isNewGF)
    ui->ShowScreenNewGF();
  else
    ui->ShowScreen(ui->ScreenMainMenu());
}

// Style and persona are put on her before she joins the list, so the stored record is complete
// when it is changed. The callback holds her by reference and so has to run before this method
// returns.
void ResultScreens::AddNewGirlFriend(const std::shared_ptr<GirlFriend>& her, const std::string& imageUrl) {
  if (!her) return;
  const PlayerSecret* player = Pool::Get<PlayerSecret>();
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (player) her->style = player->lastestStyle;
  if (game) her->personaKey = game->tempPersona;
  if (GamePlayGroup* gamePlay = Pool::Get<GamePlayGroup>())
    gamePlay->SetPlayerData([&her](PlayerSecret& record) { record.listGirlFriend.push_back(her); });
  UIGroup* ui = Pool::Get<UIGroup>();
  if (ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr) profile->Init(her, imageUrl, true);
}

void ResultScreens::AddNewLook(const std::string& imageUrl, bool isNewGF) {
  PlayerSecret* player = Pool::Get<PlayerSecret>();
  ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (!player || !player->curGF) return;
  if (GamePlayGroup* gamePlay = Pool::Get<GamePlayGroup>())
    gamePlay->SetPlayerData([game, &imageUrl](PlayerSecret& record) {
      if (!record.curGF) return;
      // No photo under edit means the picture is added to her gallery; otherwise it takes the
      // place of that photo.
      if (!game || game->currentPhotoEditing().empty()) {
        record.curGF->AddNewImageUrl(imageUrl);
        return;
      }
      record.curGF->ReplaceImageUrl(game->currentPhotoEditing(), imageUrl);
      UIGroup* ui = Pool::Get<UIGroup>();
      if (ZEV::ScreenStart* start = ui ? ui->ScreenStart() : nullptr) start->ReloadData();
      // Cleared last, because the replacement above still reads it. Left set, it would make the
      // next new look replace a picture again and need one slot fewer in PopupNewLook.
      game->SetCurrentPhotoEditing("");
    });
  UIGroup* ui = Pool::Get<UIGroup>();
  if (ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr) profile->Init(player->curGF, imageUrl, isNewGF);
}

void ResultScreens::OpenHer(bool goToChat) {
  UIGroup* ui = Pool::Get<UIGroup>();
  ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr;
  if (!profile) return;
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  // The chat opens only if the caller asks for it and the game has isFocusChat set; in the other
  // cases her profile is shown.
  if (goToChat && game && game->isFocusChat)
    profile->CheckChatAndGoToChat();
  else
    ui->ShowScreen(profile);
}

// Returns null when there is no loading popup to show, which tells the caller not to call
// ReleaseBusy later.
PopupLoading* ResultScreens::ShowBusy() {
  UIGroup* ui = Pool::Get<UIGroup>();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  PopupLoading* busy = popups ? popups->PopupLoading() : nullptr;
  if (busy) popups->ShowPopup(busy);
  return busy;
}

// Finds the popup afresh, so it can be called from a late callback without a pointer kept from
// ShowBusy.
void ResultScreens::ReleaseBusy() {
  UIGroup* ui = Pool::Get<UIGroup>();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  if (PopupLoading* busy = popups ? popups->PopupLoading() : nullptr) busy->CheckHide();
}

}  // namespace ZEV
