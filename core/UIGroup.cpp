/*
 * Connects showing and hiding to focus. Start subscribes to the screens found by ListScreen; after
 * that, ShowScreen and HideScreen only ask screens to change, and the handlers OnScreenShow and
 * OnScreenHideDone set order, focus and game state. A screen that opens or closes itself therefore
 * goes through the same handlers. The currency methods work on the panel lists, and the failed
 * price check leaves opening the shop to the event bus. LocateGroup has to run before code
 * elsewhere can reach this object through UI().
 */
#include "core/UIGroup.h"

#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "core/BasePopup.h"
#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/ScreenUI.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/WorldSpace.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/PanelCurrency.h"
#include "home/PopupMoreEnergy.h"
#include "home/UIFlyEffect.h"

namespace ZEV {

namespace {

// Holds the results as weak handles, because the lists outlive the search: an entry whose object
// is destroyed reads as null, which is why the loops below test Get() before use. A null root
// gives an empty list.
template <typename T>
UIGroup::List<T> FindUnder(engine::Node* root) {
  std::vector<T*> found;
  if (root) root->GetComponentsInChildren<T>(found, true);
  UIGroup::List<T> list;
  list.reserve(found.size());
  for (T* item : found) list.emplace_back(item);
  return list;
}

// The game state lives with the flow operations of the game-play group; until that group offers
// SetGameState, showing a screen only moves the focus.
template <typename G>
void ForwardGameState(G* group, ScreenUI* screen) {
  // The test depends on G, so the call is discarded at compile time when the member is absent. In
  // an ordinary function the missing member would be a compile error.
  if constexpr (requires { group->SetGameState(screen); }) {
    if (group) group->SetGameState(screen);
  }
}

}  // namespace

// --- lists -------------------------------------------------------------------------------------

const UIGroup::List<ScreenUI>& UIGroup::ListScreen() {
  return *SingleCreateIfNotExist<List<ScreenUI>>("ListScreen", [this] { return FindUnder<ScreenUI>(gameObject()); });
}

const UIGroup::List<PanelCurrency>& UIGroup::ListCurrency() {
  return *SingleCreateIfNotExist<List<PanelCurrency>>("ListCurrency",
                                                      [this] { return FindUnder<PanelCurrency>(gameObject()); });
}

// Takes the first match in ListCurrency order; further panels of the same currency are passed
// over. Null when no panel has the type.
PanelCurrency* UIGroup::FirstPanelOf(PlayerSecret::CurrencyType type) {
  for (const auto& panel : ListCurrency())
    if (PanelCurrency* p = panel.Get(); p && p->m_currencyType == type) return p;
  return nullptr;
}

PanelCurrency* UIGroup::PanelCurrencyGold() {
  return SingleCreateIfNotExist<PanelCurrency>(
      "PanelCurrencyGold", [this] { return FirstPanelOf(PlayerSecret::CurrencyType::gold); });
}

PanelCurrency* UIGroup::PanelCurrencyEnergy() {
  return SingleCreateIfNotExist<PanelCurrency>(
      "PanelCurrencyEnergy", [this] { return FirstPanelOf(PlayerSecret::CurrencyType::energy); });
}

const UIGroup::List<ScreenMainBar>& UIGroup::ListMainBar() {
  return *SingleCreateIfNotExist<List<ScreenMainBar>>("ListMainBar",
                                                      [this] { return FindUnder<ScreenMainBar>(gameObject()); });
}

engine::ui::RectTransform* UIGroup::CanvasRT() {
  return SingleCreateIfNotExist<engine::ui::RectTransform>("CanvasRT", [this]() -> engine::ui::RectTransform* {
    engine::ui::Canvas* c = canvas.Get();
    return c && c->gameObject() ? c->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  });
}

// Defined here because it reads a member of Game, whose full type the header does not include;
// ScreenGallery relies on it to choose between the two galleries.
bool UIGroup::IsNewUIGallery() { return Pool::Get<ZEV::Game>()->isNewUIGallery; }

// --- registration and the focus chain ----------------------------------------------------------

void UIGroup::LocateGroup() {
  // Registered before the screens are located, so that a LocateScreen which calls UI() already
  // finds this group.
  Pool::Set<UIGroup>(this);
  for (const auto& screen : ListScreen())
    if (ScreenUI* s = screen.Get()) s->LocateScreen();
}

void UIGroup::LocateGroupPopup() {
  engine::Node* root = gameObject();
  if (GroupPopup* popup = root ? root->GetComponentInChildren<GroupPopup>(true) : nullptr) popup->LocateGroup();
}

void UIGroup::Start() {
  engine::Weak<UIGroup> self(this);
  for (const auto& screen : ListScreen()) {
    ScreenUI* s = screen.Get();
    if (!s) continue;
    // The listeners capture weak handles instead of raw pointers, so an event raised after the
    // group or the screen is gone does nothing. Shows that happened before this subscription get
    // no order from here.
    engine::Weak<ScreenUI> shown(s);
    s->onShow.AddListener([self, shown] {
      if (self && shown) self->OnScreenShow(shown.Get());
    });
    s->onHideDone.AddListener([self] {
      if (self) self->OnScreenHideDone();
    });
  }
}

void UIGroup::OnScreenShow(ScreenUI* screen) {
  screen->SetShowOrder(CountScreenShowing());
  // A popup opens over the screen the player is on; the game state stays on that screen.
  if (!IsPopup(screen)) SetGameState(screen);
  // The others stay visible and only lose focus; hiding them is ShowScreen's work, done before
  // this handler runs.
  for (const auto& other : ListScreen())
    if (ScreenUI* o = other.Get(); o && o != screen && o->IsShow()) o->LostFocus();
}

// Decided by class, not by a flag: anything derived from BasePopup counts, and a null screen gives
// false.
bool UIGroup::IsPopup(const ScreenUI* screen) { return dynamic_cast<const BasePopup*>(screen) != nullptr; }

ScreenUI* UIGroup::TopScreen(bool popups) {
  ScreenUI* top = nullptr;
  for (const auto& screen : ListScreen()) {
    ScreenUI* s = screen.Get();
    if (!s || !s->IsShow() || (!popups && IsPopup(s))) continue;
    // The strict comparison keeps the earlier screen on a tie. With shown orders 1, 3 and 3 in
    // list order, the second screen wins. Ties arise because an order is a count: after three
    // shows, hiding the middle one and showing another repeats the third one's number.
    if (!top || s->ShowOrder() > top->ShowOrder()) top = s;
  }
  return top;
}

void UIGroup::OnScreenHideDone() {
  ScreenUI* top = TopScreen(true);
  // With nothing left on show, both focus and game state stay as they were.
  if (!top) return;
  // Two lookups, because focus and state can belong to different screens. With a main screen at
  // order 1 and a popup at 2, closing a third screen gives focus to the popup and the state to the
  // main screen. If only popups remain, the state is not touched.
  if (ScreenUI* below = TopScreen(false)) SetGameState(below);
  top->HaveFocus();
}

void UIGroup::SetGameState(ScreenUI* screen) { ForwardGameState(GamePlay(), screen); }

// --- switching ---------------------------------------------------------------------------------

void UIGroup::ShowScreen(ScreenUI* screen) {
  if (!screen) {
    engine::Log::Warning("ShowScreen: no screen to show");
    return;
  }
  // Hiding must come before Show: HideAllScreens spares no screen, so run afterwards it would
  // close the one just opened. It also means that a target already on show is hidden and shown
  // again.
  if (screen->isHideAllOtherScreen) {
    HideAllScreens();
  } else {
    // Copies: hiding runs listeners that may change the lists.
    auto noEffect = screen->listHideNoEffect;
    auto haveEffect = screen->listHideHaveEffect;
    for (const auto& s : noEffect) HideScreen(s.Get(), false);
    for (const auto& s : haveEffect) HideScreen(s.Get(), true);
  }
  screen->Show();
}

void UIGroup::HideScreen(ScreenUI* screen, bool isUseEffect) {
  // Also keeps a screen that is listed twice, or already closed, from running its hide again.
  if (!screen || screen->IsHide()) return;
  if (isUseEffect)
    screen->Hide();
  else
    screen->SetActive(false);
  // Reset at once, without waiting for a transition to end, so a screen that still reads as shown
  // while it leaves cannot outrank the others in TopScreen.
  screen->SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
  for (const auto& screen : ListScreen()) HideScreen(screen.Get(), false);
}

void UIGroup::ShowScreenNewGF() {
  if (Pool::Get<ZEV::Game>()->isNewCreateGFUI)
    ShowScreen(ScreenNewGf2());
  else
    ShowScreen(ScreenNewGirlFriend());
}

int UIGroup::CountScreenShowing() {
  int count = 0;
  for (const auto& screen : ListScreen())
    if (ScreenUI* s = screen.Get(); s && s->IsShow()) ++count;
  return count;
}

bool UIGroup::IsPauseGame() {
  for (const auto& screen : ListScreen())
    if (ScreenUI* s = screen.Get(); s && s->IsShow() && s->IS_PAUSE_GAME()) return true;
  return false;
}

// --- currency ----------------------------------------------------------------------------------

void UIGroup::UpdateCurrency() {
  for (const auto& panel : ListCurrency())
    if (PanelCurrency* p = panel.Get()) p->UpdateView();
}

void UIGroup::UpdateCurrencyAddEvent(bool isActiveAdd) {
  for (const auto& panel : ListCurrency())
    if (PanelCurrency* p = panel.Get()) p->SetActiveAddEvent(isActiveAdd);
}

void UIGroup::ShowTab(ScreenMainBar::TabType type) {
  for (const auto& bar : ListMainBar())
    if (ScreenMainBar* b = bar.Get()) b->ShowTab(type);
}

void UIGroup::PlayAddCurrencyEffect(PlayerSecret::CurrencyType currencyType) {
  // Searches from the registered group, not from this object, so the panel comes from the root
  // that UI() returns.
  UIGroup* root = UI();
  PanelCurrency* target = root ? root->FirstPanelOf(currencyType) : nullptr;
  engine::ui::Image* icon = target ? target->m_currencyImage.Get() : nullptr;
  if (!icon) {
    engine::Log::Warning("PlayAddCurrencyEffect: no currency panel for this currency");
    return;
  }
  ZEV::UIFlyEffect* fly = UIFlyEffect();
  if (!fly) {
    engine::Log::Warning("PlayAddCurrencyEffect: no fly effect");
    return;
  }
  const EconomyDataConfig* economy = Config() ? Config()->economyDataConfig.get() : nullptr;
  // Gold gets the coin sprite and any other currency the energy one. Without the economy config
  // the effect keeps the sprite it already has.
  if (economy)
    fly->SetEffectSprite(currencyType == PlayerSecret::CurrencyType::gold ? economy->spr_currencyCoin
                                                                          : economy->spr_currencyEnergy);
  engine::ui::RectTransform* iconRect = icon->GetRectTransform();
  // World point (0, 0) falls on the canvas centre, for example (540, 960) on a 1080 by 1920
  // canvas, so the icons start there and fly to the panel's icon.
  engine::Vec2 origin = WorldSpace::ToCanvas(*iconRect, {0, 0});
  fly->Play(10, 0.4f, 0.02f, origin, iconRect->WorldPosition());
}

void UIGroup::ShowNotEnoughCurrency(PlayerSecret::CurrencyType type) {
  ZEV::ToastGroup* toasts = ToastGroup();
  if (ToastNotify* notify = toasts ? toasts->Notify() : nullptr)
    notify->SetContent(NOT_ENOUGH_CURRENCY).Show();
  else
    engine::Log::Warning("ShowNotEnoughCurrency: no toast to show");

  // Runs even when the toast could not be shown, so the player still gets a way to top up. A
  // currency other than these two would get the toast alone.
  if (type == PlayerSecret::CurrencyType::energy) {
    ShowPopupMoreEnergy();
  } else if (type == PlayerSecret::CurrencyType::gold) {
    // Raised as an event instead of a direct ShowScreen, so that every listener learns of the
    // navigation, the game controller's record included.
    EventController::RaiseEvent(EventList::GamePlay::SHOP_SCREEN, EventParam());
  }
}

bool UIGroup::ShowPopupMoreEnergy() {
  GroupPopup* popups = Popup();
  ZEV::PopupMoreEnergy* energy = popups ? popups->PopupMoreEnergy() : nullptr;
  if (!energy) {
    engine::Log::Warning("UIGroup: no energy popup to open");
    return false;
  }
  popups->ShowPopup(energy);
  return true;
}

}  // namespace ZEV
