/*
 * Builds the companion list screen, fills it from the player record and turns add taps into an
 * owned, free, advert-paid or gold-paid slot. A tap goes through CheckUnlockNewSlot, which looks
 * up the price and lets DecideNewSlot choose the step; both paid routes meet in OnAddNewGFSuccess.
 * Show has to run once before ReloadData has an effect. Adverts, backend calls, pictures and
 * tweens finish later, so their callbacks hold weak references and do nothing to a screen or
 * banner that is gone.
 */
#include "home/ScreenStart.h"

#include <optional>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "backend/ZarvoGirlFriendController.h"
#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/ChooseGFScroller.h"
#include "home/RewardAdsGate.h"
#include "home/ScreenMainBar.h"
#include "home/ScreenSwitch.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/UnlockSlotGF.h"

namespace ZEV {

namespace {

constexpr float TOP_BAR_HEIGHT = 130;
constexpr float TAB_BAR_HEIGHT = 170;
constexpr const char* INFORMATION_POPUP = "PopupInformation";

engine::ui::CanvasGroup* MakeBrokeUpBanner(engine::Node* screen) {
  engine::ui::RectTransform* rect = engine::ui::CreateStretchedNode(screen, "BrokeUp");
  auto* group = rect->GetNode()->AddComponent<engine::ui::CanvasGroup>();
  // The banner's node stretches over the whole screen; if it took raycasts, the cards beneath
  // could not be tapped until the fade had ended.
  group->blocksRaycasts = false;
  engine::ui::Image* panel = engine::ui::CreateImage(rect->GetNode(), "Panel", ScreenLayout::INK);
  panel->GetRectTransform()->SetSizeDelta({820, 260});
  ScreenLayout::AddLabel(panel->GetNode(), "Text", "You broke up", {0, 0}, {760, 200}, ScreenLayout::TITLE_FONT)
      ->SetColor(ScreenLayout::PANEL);
  rect->GetNode()->SetActive(false);
  return group;
}

}  // namespace

ScreenStart* ScreenStart::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenStart>(parent, "ScreenStart", "Companions");
  engine::Node* node = screen->gameObject();

  engine::ui::Button* info = ScreenLayout::AddButton(node, "BtnInfo", "i", {90, -90}, {110, 110});
  info->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
  screen->btnInfo = info;

  ChooseGFScroller* scroller = ChooseGFScroller::Create(node);
  engine::ui::RectTransform* scrollRect = scroller->GetNode()->GetComponent<engine::ui::RectTransform>();
  scrollRect->SetAnchors({0, 0}, {1, 1});
  // Only a starting value: Update moves this bottom edge to the tab bar's real height.
  scrollRect->SetOffsetMin({0, TAB_BAR_HEIGHT});
  scrollRect->SetOffsetMax({0, -(ScreenLayout::TITLE_HEIGHT + TOP_BAR_HEIGHT)});
  if (auto* viewport = scroller->GetNode()->GetComponent<engine::ui::Image>()) viewport->SetColor(ScreenLayout::BACKGROUND);
  if (auto* list = scroller->scrollerGFs.Get()) list->paddingStart = list->paddingEnd = 20;
  screen->gfScroller = scroller;

  ScreenLayout::AddCurrencyBar(node);
  screen->mainBar = ScreenMainBar::Create(node);
  screen->brokeUp = MakeBrokeUpBanner(node);
  return screen;
}

void ScreenStart::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenStart::Start() {
  SetEvent(btnInfo.Get(), [] {
    UIGroup* ui = Pool::Get<UIGroup>();
    GroupPopup* popups = ui ? ui->Popup() : nullptr;
    BasePopup* information = popups ? popups->FindPopup(INFORMATION_POPUP) : nullptr;
    if (!information) {
      engine::Log::Warning("ScreenStart: no information popup to show");
      return;
    }
    popups->ShowPopup(information);
  });
}

void ScreenStart::Update() {
  // The tab bar grows with the advert banner under it; the list ends where the bar begins.
  ScreenMainBar* bar = mainBar.Get();
  ChooseGFScroller* scroller = gfScroller.Get();
  auto* barRect = bar ? bar->GetNode()->GetComponent<engine::ui::RectTransform>() : nullptr;
  auto* listRect = scroller ? scroller->GetNode()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!barRect || !listRect) return;
  const engine::Vec2 bottom = listRect->OffsetMin();
  // Written only when the height differs, so an unchanged bar costs no new layout. If the bar
  // grows from 170 to 290, the list's bottom offset becomes 290 while its left offset stays.
  if (bottom.y != barRect->SizeDelta().y) listRect->SetOffsetMin({bottom.x, barRect->SizeDelta().y});
}

void ScreenStart::Show() {
  ScreenUI::Show();
  // Replaces the companion that opening a profile left as the tracked one. The type is written
  // ZEV::Game because the accessor Game() hides the class name inside members.
  if (ZEV::Game* game = Game()) game->trackingGF = game->EmptyGF;
  // This copies the list but shares the companion objects. A companion added later reaches the
  // cards through ReloadData, which passes the record's own list and leaves this copy as it was.
  if (PlayerSecret* player = PlayerData()) listGFs = player->listGirlFriend;
  if (ChooseGFScroller* scroller = gfScroller.Get()) scroller->InitData(listGFs);
  m_isInit = true;
  if (UIGroup* ui = UI()) ui->ShowTab(ScreenMainBar::TabType::Chat);
}

void ScreenStart::ReloadData() {
  if (!m_isInit) return;
  PlayerSecret* player = PlayerData();
  if (ChooseGFScroller* scroller = gfScroller.Get(); scroller && player) scroller->ReloadData(player->listGirlFriend);
}

// Depends on its arguments alone. With 3 slots owned, index 2 is owned and index 3 needs a price.
// The order matters: the free check comes before askForUnlock, so a free slot is taken even from
// the tab bar, while an advert price of 0 goes on to the hint or to Pay because the advert must
// still be watched.
ScreenStart::NewSlotStep ScreenStart::DecideNewSlot(int index, int slots, const EconomyIAPConfig* entry,
                                                     bool askForUnlock) {
  if (index <= slots - 1) return NewSlotStep::OpenOwned;
  const EconomyCurrency* price = entry ? entry->FirstPrice() : nullptr;
  if (!price) return NewSlotStep::NoMoreSlots;
  if (price->value == 0 && price->currency != PlayerSecret::CurrencyType::rewardAds) return NewSlotStep::TakeFree;
  if (askForUnlock) return NewSlotStep::AskToUnlock;
  return NewSlotStep::Pay;
}

void ScreenStart::CheckUnlockNewSlot(int index, bool askForUnlock) {
  PlayerSecret* player = PlayerData();
  if (!player) return;
  const int slots = player->SlotGirlFriendUnlocked();
  const EconomyIAPConfig* entry = nullptr;
  // The price is looked up only beyond the owned slots. Without a config or economy data the entry
  // stays null, which ends in NoMoreSlots.
  if (index >= slots) {
    const GameConfig* config = Config();
    if (const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr)
      entry = economy->NewGFCost(index);
  }
  switch (DecideNewSlot(index, slots, entry, askForUnlock)) {
    case NewSlotStep::OpenOwned:
      AddNewGF();
      return;
    case NewSlotStep::NoMoreSlots:
      // The tap may come from the tab bar while another screen is open, so this one is brought up
      // before the toast.
      if (UIGroup* ui = UI()) ui->ShowScreen(this);
      ShowToast(NO_MORE_SLOTS);
      return;
    case NewSlotStep::TakeFree:
      // The new count is stored and the save raised before the creation flow opens, so the slot
      // stays owned if the player leaves that flow.
      player->SetSlotGirlFriendUnlocked(slots + 1);
      EventController::RaiseEvent(EventList::SAVE_DATA);
      ReloadData();
      AddNewGF();
      return;
    case NewSlotStep::AskToUnlock:
      AskToUnlockNewSlot();
      return;
    case NewSlotStep::Pay:
      break;
  }
  // Pay is returned only after a first price was found, so neither pointer is null here. The price
  // is copied because the advert and backend callbacks use it after this call has returned.
  const EconomyCurrency price = *entry->FirstPrice();
  if (!price.isPlayerEnoughCurrency(true)) return;
  switch (price.currency) {
    case PlayerSecret::CurrencyType::rewardAds: {
      engine::Weak<ScreenStart> self(this);
      RewardAdsGate::Show([self, price] {
        if (ScreenStart* start = self.Get()) start->OnAddNewGFSuccess(price);
      });
      return;
    }
    case PlayerSecret::CurrencyType::gold:
      UnlockWithGold(slots, price);
      return;
    default:
      return;
  }
}

void ScreenStart::UnlockWithGold(int slots, const EconomyCurrency& price) {
  // One gold request at a time: the flag stays set until Finally runs, so a second tap in between
  // cannot pay twice.
  if (m_IsUnlocking) return;
  auto* wallet = Network();
  if (!wallet) {
    engine::Log::Warning("ScreenStart: no backend client to unlock a slot with");
    return;
  }
  // Set only once a client is known to exist; set earlier, the return above would leave it on and
  // block every later gold unlock.
  m_IsUnlocking = true;
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  PopupLoading* busy = popups ? popups->PopupLoading() : nullptr;
  if (busy) popups->ShowPopup(busy);
  engine::Weak<ScreenStart> self(this);
  engine::Weak<PopupLoading> busyRef(busy);
  // The backend is sent the slot count wanted after the purchase: with 3 owned, 4.
  wallet->UserUnlockGF(slots + 1, PlayerSecret::CurrencyType::gold)
      .Then([self, price](const std::optional<Response>& answer) {
        // An empty answer leaves the record alone and opens nothing; Finally still runs.
        if (!answer) return;
        // Raised before the screen is checked, so the currency display is told of the change even
        // if this screen is gone.
        EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
        if (ScreenStart* start = self.Get()) start->OnAddNewGFSuccess(price);
      })
      .Finally([self, busyRef, hadBusy = busy != nullptr] {
        // Runs after success and failure alike, so neither the busy popup nor the flag outlives
        // the request.
        if (PopupLoading* b = busyRef.Get(); b && hadBusy) b->CheckHide();
        if (ScreenStart* start = self.Get()) start->m_IsUnlocking = false;
      });
}

void ScreenStart::AddNewGF() {
  // Reset before the event, so whatever handles it already finds no persona chosen.
  if (ZEV::Game* game = Game()) game->tempPersona = -1;
  EventController::RaiseEvent(EventList::GamePlay::NEW_GIRL_FRIEND);
}

void ScreenStart::AskToUnlockNewSlot() {
  if (UIGroup* ui = UI()) ui->ShowScreen(this);
  engine::Weak<ScreenStart> self(this);
  // Used on both paths below: called directly when no scrolling is needed, otherwise handed to the
  // jump.
  auto hint = [self] {
    ScreenStart* start = self.Get();
    if (!start) return;
    if (ChooseGFScroller* scroller = start->gfScroller.Get()) scroller->PlayAskForUnlockEffect();
    start->ShowToast(UNLOCK_FIRST);
  };
  ChooseGFScroller* scroller = gfScroller.Get();
  engine::ui::ListView* list = scroller ? scroller->scrollerGFs.Get() : nullptr;
  engine::ui::ScrollRect* scroll = list ? list->GetScrollRect() : nullptr;
  // A vertical position of 0 is the bottom of the list, where the add slot sits, so there is
  // nothing to scroll.
  if (!scroll || scroll->VerticalNormalizedPosition() <= 0) {
    hint();
    return;
  }
  const int companions = static_cast<int>(PlayerData()->listGirlFriend.size());
  list->JumpToDataIndex(companions, 0, 0, true, engine::Ease::Linear, 0, hint);
}

// Common end of the advert and gold routes. The count is read again from the record, not taken
// from the tap, and grows by one: 3 becomes 4. Saving and reloading come before AddNewGF, so the
// flow starts with the slot already owned.
void ScreenStart::OnAddNewGFSuccess(const EconomyCurrency& price) {
  PlayerSecret* player = PlayerData();
  const int slots = player->SlotGirlFriendUnlocked() + 1;
  player->SetSlotGirlFriendUnlocked(slots);
  EventController::RaiseEvent(EventList::SAVE_DATA);
  ReloadData();
  AddNewGF();
  // Tracking comes last and is optional; without the services hub the unlock still stands.
  // count_slot is the total after the unlock.
  if (ServicesController* hub = Services()) {
    TrackingEvent::UnlockSlotGF event;
    event.count_slot = slots;
    event.type = EconomyCurrency::currencyTracking(price.currency);
    event.spend = static_cast<int32_t>(price.value);
    hub->PushEvent(event);
  }
}

void ScreenStart::ShowBrokeUp() {
  engine::ui::CanvasGroup* banner = brokeUp.Get();
  if (!banner) return;
  // Stops a fade still running from an earlier call; otherwise it would go on lowering the alpha
  // set below and switch the banner off early.
  engine::Tweens::KillTarget(banner);
  banner->GetNode()->SetActive(true);
  banner->SetAlpha(1);
  engine::Weak<engine::ui::CanvasGroup> weak(banner);
  // Fully visible for 1 second, then faded over 0.5, so the node is switched off about 1.5 seconds
  // after the call.
  engine::UiTweens::Fade(banner, 0, BROKE_UP_FADE).SetDelay(BROKE_UP_DELAY).OnComplete([weak] {
    if (engine::ui::CanvasGroup* b = weak.Get()) b->GetNode()->SetActive(false);
  });
}

void ScreenStart::ShowToast(const char* text) {
  ZEV::ToastGroup* toasts = ToastGroup();
  ToastNotify* toast = toasts ? toasts->Notify() : nullptr;
  if (toast) toast->SetContent(text).Show();
}

void ScreenStart::LoadAllAvatar() {
  if (isDoneLoadAvatar) return;  // once per run
  // A call made while an earlier load is running starts afresh. If 5 pictures are pending and a
  // second call asks for 6, the count becomes 6 and the 5 older completions, carrying the old
  // number, are ignored.
  ++m_LoadGeneration;
  std::vector<std::string> urls;
  if (const PlayerSecret* player = PlayerData())
    for (const auto& gf : player->listGirlFriend)
      if (gf && !gf->avatar.empty()) urls.push_back(gf->avatar);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  // With nothing to fetch no completion would ever arrive, so the load is marked done here;
  // otherwise whoever waits on isDoneLoadAvatar would wait forever.
  if (urls.empty() || !network) {
    m_PendingAvatars = 0;
    isDoneLoadAvatar = true;
    return;
  }
  // Set in full before the first request: a picture that settles at once, inside the loop, must
  // already find the whole count, or the load could end early.
  m_PendingAvatars = static_cast<int>(urls.size());
  engine::Weak<ScreenStart> self(this);
  const int generation = m_LoadGeneration;
  for (const std::string& url : urls)
    network->GetImageTextureAsync(url).Finally([self, generation] {
      ScreenStart* screen = self.Get();
      if (screen && screen->m_LoadGeneration == generation) screen->OnAvatarSettled();
    });
}

// Called once per settled picture of the current load, failed ones included. Three avatars count
// 3, 2, 1, 0, and the last sets the done flag; the guard keeps the count from going below 0.
void ScreenStart::OnAvatarSettled() {
  if (m_PendingAvatars > 0) --m_PendingAvatars;
  if (m_PendingAvatars == 0) isDoneLoadAvatar = true;
}

}  // namespace ZEV
