#pragma once
// The UI root: one component on the root node of the app's canvas, reached as UI(). It finds the
// screens under it once, registers them, switches between them with ShowScreen, and keeps the
// stack of shown screens implicit in each screen's ShowOrder and IsShow: a screen's onShow gives
// it the order of the count of shown screens and takes the focus from the others; any screen's
// onHideDone gives the focus back to the highest shown screen (the first in hierarchy order among
// equals). The game state follows the screens, never a popup: a popup (the busy popup too) leaves
// it on the screen below. It also drives the currency panels and tab bars under it, plays the currency fly effect
// and answers a failed price check.
//
// Screens, panels and bars added after the first use of a list are not seen. The typed getters
// read Pool; each is a template whose type is the screen's by default, so a caller includes the
// screen's header to use it. Main thread only; every handler runs inside the Show, Hide or
// SetActive call that raised the event, or inside a transition's completion.
#include <vector>

#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Object.h"
#include "home/ScreenMainBar.h"

namespace engine::ui {
class Canvas;
class CanvasScaler;
class EventSystem;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ScreenUI;
class PanelCurrency;
class GroupPopup;
class UIFlyEffect;
class ScreenStart;
class ScreenMainMenu;
class ScreenChat;
class ScreenResultOne;
class ScreenResultMulti;
class ScreenGallery;
class ScreenGalleryV2;
class ScreenNewGirlFriend;
class ScreenNewGF2;
class ScreenNewGFCharacteristic;
class ScreenCharacteristicList;
class ScreenShop;
class ScreenInGame;
class ScreenLevelWin;
class ScreenLevelLose;

class UIGroup : public _BaseBehaviour, public IGroup {
public:
  static constexpr const char* NOT_ENOUGH_CURRENCY = "You do not have enough balance to do this action";

  template <typename T>
  using List = std::vector<engine::Weak<T>>;

  // Registers the group as UIGroup, then every screen of ListScreen (LocateScreen).
  void LocateGroup() override;
  // Locates the first popup group under the root (inactive included).
  void LocateGroupPopup();

  // Hides what the screen asks to be hidden, then runs its Show.
  void ShowScreen(ScreenUI* screen);
  // Nothing for a hidden screen; otherwise Hide (with its transition) or SetActive(false), and
  // its ShowOrder becomes 0.
  void HideScreen(ScreenUI* screen, bool isUseEffect);
  void HideAllScreens();
  // The creation wizard or the older creation screen, as the run state says.
  void ShowScreenNewGF();
  int CountScreenShowing();
  // A shown screen that pauses the game.
  bool IsPauseGame();

  // Every panel shows the player's balance.
  void UpdateCurrency();
  // Every panel's add button on or off.
  void UpdateCurrencyAddEvent(bool isActiveAdd);
  // Every tab bar lights the tab.
  void ShowTab(ScreenMainBar::TabType type);
  // Flies ten icons of the currency to its first panel; without one, warns and does nothing.
  void PlayAddCurrencyEffect(PlayerSecret::CurrencyType currencyType);
  // The toast, then the energy popup (energy) or the shop (gold).
  void ShowNotEnoughCurrency(PlayerSecret::CurrencyType type);
  // Opens the energy popup through the popup group; false (logged) when there is none.
  bool ShowPopupMoreEnergy();

  const List<ScreenUI>& ListScreen();
  const List<PanelCurrency>& ListCurrency();
  PanelCurrency* PanelCurrencyGold();
  PanelCurrency* PanelCurrencyEnergy();
  const List<ScreenMainBar>& ListMainBar();
  engine::ui::RectTransform* CanvasRT();

  template <typename T = ZEV::ScreenStart>
  T* ScreenStart() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenMainMenu>
  T* ScreenMainMenu() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenChat>
  T* ScreenChat() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenResultOne>
  T* ScreenResultOne() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenResultMulti>
  T* ScreenResultMulti() const { return Pool::Get<T>(); }
  // The newer gallery while the run state asks for it, else the older one.
  template <typename T = ZEV::ScreenGallery, typename V2 = ZEV::ScreenGalleryV2>
  T* ScreenGallery() const {
    if (IsNewUIGallery()) return Pool::Get<V2>();
    return Pool::Get<T>();
  }
  // Only an instance of exactly that type (its subclass registers under its own).
  template <typename T = ZEV::ScreenNewGirlFriend>
  T* ScreenNewGirlFriend() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenNewGF2>
  T* ScreenNewGf2() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenNewGFCharacteristic>
  T* ScreenNewGfCharacteristic() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenCharacteristicList>
  T* ScreenCharacteristicList() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenShop>
  T* ScreenShop() const { return Pool::Get<T>(); }
  template <typename T = ZEV::GroupPopup>
  T* Popup() const { return Pool::Get<T>(); }
  template <typename T = ZEV::UIFlyEffect>
  T* UIFlyEffect() const { return Pool::Get<T>(); }
  // The level frame's screens.
  template <typename T = ZEV::ScreenInGame>
  T* ScreenInGame() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenLevelWin>
  T* ScreenLevelWin() const { return Pool::Get<T>(); }
  template <typename T = ZEV::ScreenLevelLose>
  T* ScreenLevelLose() const { return Pool::Get<T>(); }

  engine::Weak<engine::ui::Canvas> canvas;
  engine::Weak<engine::ui::CanvasScaler> canvasScaler;
  // Borrowed from the UI system, which outlives the scene.
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::Weak<engine::ui::Text> textHello;

protected:
  void Start() override;

private:
  static bool IsNewUIGallery();
  void OnScreenShow(ScreenUI* screen);
  void OnScreenHideDone();
  // The shown screen with the highest ShowOrder, the first in ListScreen among equals; popups
  // count only when asked for.
  ScreenUI* TopScreen(bool popups);
  static bool IsPopup(const ScreenUI* screen);
  PanelCurrency* FirstPanelOf(PlayerSecret::CurrencyType type);
  void SetGameState(ScreenUI* screen);
};

}  // namespace ZEV
