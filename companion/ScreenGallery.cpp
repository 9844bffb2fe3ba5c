/*
 * Fills a photo grid from the current companion and sends a tapped picture to the profile. Show
 * and ReloadDatas both go through FillList, which reads curGF afresh each time. UnlockNewSlot
 * takes a route from the slot's price, an advert or a backend request, and both end in
 * OnSlotUnlocked, which raises the slot count, saves and reports. The purchase callbacks hold the
 * screen weakly but the companion strongly, so the slot goes to the one it was bought for even if
 * another has become current by then.
 */
#include "companion/ScreenGallery.h"

#include <optional>

#include "backend/ZarvoGirlFriendController.h"
#include "companion/GalleryRules.h"
#include "companion/GalleryScroller.h"
#include "companion/GirlFriendPhotoCard.h"
#include "companion/ResultScreens.h"
#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/RewardAdsGate.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenSwitch.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/UnlockSlotGallery.h"

namespace ZEV {

namespace {

// Looks up the price by the number of slots she already has. A null result, from a missing config
// or from GalleryCost itself, reaches the player as the NO_MORE_SLOTS toast.
const EconomyIAPConfig* NextSlotCost(GirlFriend& girlFriend) {
  const GameConfig* config = Pool::Get<GameConfig>();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  return economy ? economy->GalleryCost(girlFriend.GetSlotGallery()) : nullptr;
}

void Toast(const char* text) {
  if (ZEV::ToastGroup* toasts = Pool::Get<ZEV::ToastGroup>(); toasts && toasts->Notify())
    toasts->Notify()->SetContent(text).Show();
}

}  // namespace

ScreenGallery* ScreenGallery::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenGallery>(parent, "ScreenGallery", "Gallery");
  screen->Build();
  return screen;
}

void ScreenGallery::Build() {
  engine::Node* node = gameObject();
  BuildTitle();
  GalleryRules::Layout layout;
  layout.photoPerLine = GRID_PHOTO_PER_LINE;
  GalleryScroller* grid = GalleryScroller::Create(node, "Grid", layout, engine::ui::ListView::Direction::Vertical);
  engine::ui::RectTransform* rect = grid->GetNode()->GetComponent<engine::ui::RectTransform>();
  rect->Stretch();
  rect->SetOffsetMin({0, 0});
  // The negative top offset keeps the grid below the title bar.
  rect->SetOffsetMax({0, -ScreenLayout::TITLE_HEIGHT});
  gfScroller = grid;
}

void ScreenGallery::BuildTitle() {
  engine::Node* node = gameObject();
  btnBack = ScreenLayout::AddBackButton(node);
  // The path must match the nodes CreateScreen makes for the title bar; if it finds nothing,
  // titleTxt stays empty and the title is skipped wherever it is used.
  engine::Node* title = node->Find("TitleBar/Title");
  titleTxt = title ? title->GetComponent<engine::ui::Text>() : nullptr;
  // Her name can be long: the title keeps clear of the back button on both sides.
  if (engine::ui::Text* text = titleTxt.Get()) text->GetRectTransform()->SetSizeDelta({-2 * TITLE_INSET, 0});
}

void ScreenGallery::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenGallery::Start() {
  engine::Weak<ScreenGallery> self(this);
  SetEvent(btnBack.Get(), [self] {
    if (ScreenGallery* screen = self.Get()) screen->ShowProfile();
  });
}

void ScreenGallery::Show() {
  ScreenUI::Show();
  FillList();
}

void ScreenGallery::FillList() {
  PlayerSecret* player = PlayerData();
  if (!player || !player->curGF) {
    engine::Log::Warning("ScreenGallery: no current companion to show");
    return;
  }
  if (engine::ui::Text* title = titleTxt.Get()) {
    title->SetText(GalleryRules::GalleryTitle(player->curGF->firstName));
    // Called after SetText, because the fit depends on the length of the name just set.
    ScreenLayout::FitOnOneLine(title);
  }
  GalleryScroller* scroller = gfScroller.Get();
  if (!scroller) return;
  engine::Weak<ScreenGallery> self(this);
  scroller->InitData(*player->curGF, [self](GirlFriendPhotoCard& card, bool) {
    if (ScreenGallery* screen = self.Get()) screen->OnClickPhotoEvent(card.PhotoData(), false, nullptr);
  });
}

void ScreenGallery::OnClickPhotoEvent(const std::string& tapped, bool, std::function<void()>) {
  const std::string photo = tapped;  // the tapped card's own text may change with the profile
  UIGroup* ui = UI();
  ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr;
  if (!profile) {
    engine::Log::Warning("ScreenGallery: no profile to show the picture on");
    return;
  }
  // The profile gets the picture before it is shown, so it opens on the new one.
  profile->Init(photo);
  ui->ShowScreen(profile);
}

void ScreenGallery::ShowProfile() {
  UIGroup* ui = UI();
  if (ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr) ui->ShowScreen(profile);
}

void ScreenGallery::ReloadDatas() { FillList(); }

// Works in the order price, means to pay, route. Each early return comes before the busy popup and
// the m_IsUnlocking flag, so none of them has anything to undo.
void ScreenGallery::UnlockNewSlot(std::function<void()> OnDone) {
  PlayerSecret* player = PlayerData();
  if (!player || !player->curGF || m_IsUnlocking) return;
  std::shared_ptr<GirlFriend> girlFriend = player->curGF;
  const EconomyIAPConfig* entry = NextSlotCost(*girlFriend);
  const EconomyCurrency* first = entry ? entry->FirstPrice() : nullptr;
  if (!first) {
    Toast(GalleryRules::NO_MORE_SLOTS);
    return;
  }
  // Copied, because the callbacks below run later and must not depend on a pointer into the config
  // data.
  const EconomyCurrency price = *first;
  // Checked before a route is chosen, so a price the player cannot meet starts neither an advert
  // nor a request.
  if (!price.isPlayerEnoughCurrency(true)) return;
  engine::Weak<ScreenGallery> self(this);
  switch (GalleryRules::RoadOf(price)) {
    case GalleryRules::UnlockRoad::Unsupported:
      engine::Log::Warning("ScreenGallery: a gallery slot priced in " + EconomyCurrency::currencyTracking(price.currency) +
                           " cannot be bought");
      return;
    case GalleryRules::UnlockRoad::Advert:
      RewardAdsGate::Show([self, girlFriend, price, OnDone] {
        if (ScreenGallery* screen = self.Get()) screen->OnSlotUnlocked(*girlFriend, price, OnDone);
      });
      return;
    case GalleryRules::UnlockRoad::Backend:
      break;
  }
  ZarvoGirlFriendController* wallet = Network();
  if (!wallet) {
    engine::Log::Warning("ScreenGallery: no backend client to buy a slot with");
    return;
  }
  m_IsUnlocking = true;
  // Remembers whether a popup really was shown, so that Finally releases only what was taken here.
  const bool busy = ResultScreens::ShowBusy() != nullptr;
  // The request names the slot itself: with 6 slots owned it asks for number 7, so a repeat before
  // the count has risen asks for 7 again.
  const int32_t number = girlFriend->GetSlotGallery() + 1;
  wallet->UserUnlockGallery(number, price.currency, girlFriend->id)
      .Then([self, girlFriend, price, OnDone](const std::optional<Response>& answer) {
        if (!answer) return;  // the backend client has shown why
        if (ScreenGallery* screen = self.Get()) screen->OnSlotUnlocked(*girlFriend, price, OnDone);
        // Raised even when the screen is gone, since the player's balance matters to more than
        // this screen.
        EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
      })
      .Finally([self, busy] {
        // Runs after success and failure alike, so a refused purchase does not leave the popup up
        // or the next purchase blocked.
        if (busy) ResultScreens::ReleaseBusy();
        if (ScreenGallery* screen = self.Get()) screen->m_IsUnlocking = false;
      });
}

void ScreenGallery::OnSlotUnlocked(GirlFriend& girlFriend, const EconomyCurrency& price,
                                   const std::function<void()>& OnDone) {
  girlFriend.SetSlotGallery(girlFriend.GetSlotGallery() + 1);
  // The save comes after the count is raised, so it includes the new slot, and before OnDone, so a
  // list rebuilt there already finds the slot counted.
  EventController::RaiseEvent(EventList::SAVE_DATA);
  if (OnDone) OnDone();
  if (ServicesController* hub = Services()) {
    TrackingEvent::UnlockSlotGallery event;
    // Filled after the purchase took effect, so the event describes her with the new slot count.
    event.SetFromCompanion(girlFriend);
    event.type = EconomyCurrency::currencyTracking(price.currency);
    hub->PushEvent(event);
  }
}

}  // namespace ZEV
