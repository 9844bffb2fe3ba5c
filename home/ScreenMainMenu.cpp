#include "home/ScreenMainMenu.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/ui/Text.h"

namespace ZEV {

ScreenMainMenu* ScreenMainMenu::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenMainMenu>(parent, "ScreenMainMenu", "Profile");
  screen->nameTxt = ScreenLayout::AddLabel(screen->gameObject(), "Name", "", {0, 0}, {900, 200}, ScreenLayout::TITLE_FONT);
  return screen;
}

void ScreenMainMenu::Init(std::shared_ptr<GirlFriend> gf) {
  if (!gf) return;
  girlFriend = gf;
  if (PlayerSecret* player = PlayerData()) {
    player->curGF = gf;
    player->lastestHername = gf->firstName;
  }
  if (ZEV::Game* game = Game()) {
    game->trackingGF = gf;
    game->tempPersona = gf->personaKey;
  }
  if (auto* name = nameTxt.Get()) name->SetText(gf->firstName);
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

int64_t ScreenMainMenu::CurrentBotID() const { return girlFriend ? girlFriend->id : -1; }

}  // namespace ZEV
