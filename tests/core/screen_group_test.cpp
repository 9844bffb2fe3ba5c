// The screen group: registration, the show order and focus chain, ShowScreen's hide lists, the
// typed getters, the currency panels, tab bars, fly effect and the not-enough-currency answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "companion/ScreenGallery.h"
#include "companion/ScreenGalleryV2.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "core/EffectUI.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GroupPopup.h"
#include "core/IEventListener.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/GameConfig.h"
#include "home/PanelCurrency.h"
#include "home/PopupMoreEnergy.h"
#include "home/ScreenMainBar.h"
#include "home/UIFlyEffect.h"
#include "screen_fixture.h"

namespace core_test {
namespace {

using Currency = ZEV::PlayerSecret::CurrencyType;
using ZEV::ScreenUI;

// All stacked screens share this one type, so the Pool can hold just one of them and the tests
// keep their own pointers.
class StackScreen : public ScreenUI {};

// Hears the bus's events.
class Listener : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  // Looks at the whole hierarchy, so a listener below an inactive parent counts as inactive even
  // if its own node is on.
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  // The name arrives as a view, so it is copied into a string that outlives the call.
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { events.emplace_back(gameEvent); }
  std::vector<std::string> events;
};

class ScreenGroupTest : public ScreenFixture {
protected:
  // The base set-up has to run first, since it creates the root node and canvas that the group is
  // attached to.
  void SetUp() override {
    ScreenFixture::SetUp();
    group = root->AddComponent<ZEV::UIGroup>();
    group->canvas = canvas;
  }
  // Each screen journals under its own name, which lets one list show how the events of several
  // screens interleave.
  StackScreen* AddScreen(const std::string& name) {
    StackScreen* s = ZEV::ScreenLayout::CreateScreen<StackScreen>(root, name, name);
    Journal(s, name);
    return s;
  }
  // Activates the scene and steps one frame before the group registers itself and its screens.
  // Tests add their screens before calling this.
  void Locate() {
    Start();
    group->LocateGroup();
  }
  int Order(ScreenUI* s) { return s->ShowOrder(); }

  ZEV::UIGroup* group = nullptr;
};

TEST_F(ScreenGroupTest, ShownScreensStackAndTheTopOneKeepsTheFocus) {
  StackScreen* a = AddScreen("A");
  StackScreen* b = AddScreen("B");
  // Only B gets a fade-out, so the moment between the start and the end of its hide can be
  // observed.
  auto* fade = b->gameObject()->AddComponent<ZEV::EffectUI>();
  fade->action = ZEV::EffectUI::ActionType::HIDE;
  fade->effect = ZEV::EffectUI::EffectType::GROUP_CANVAS_FADE;
  Locate();
  EXPECT_EQ(ZEV::Pool::Get<ZEV::UIGroup>(), group);
  EXPECT_EQ(ZEV::Pool::Get<StackScreen>(), b) << "both register under one type; the later one stays";

  group->ShowScreen(a);
  group->ShowScreen(b);
  EXPECT_EQ(Order(a), 1);
  EXPECT_EQ(Order(b), 2);
  EXPECT_FALSE(a->IsFocus());
  EXPECT_TRUE(b->IsFocus());
  EXPECT_EQ(group->CountScreenShowing(), 2);

  journal.clear();
  // Hidden directly and not through the group, which still reacts: A is refocused only once B's
  // transition is done, not when B loses its focus.
  b->Hide();
  EXPECT_TRUE(journal == (Lines{"B:hide", "B:lostFocus(true)"}));
  Run(0.4f);
  EXPECT_EQ(journal, (Lines{"B:hide", "B:lostFocus(true)", "B:hideDone", "A:haveFocus(false)"}));
  EXPECT_TRUE(a->IsFocus());
  EXPECT_EQ(Order(b), 2) << "hidden by its own Hide, it keeps its order";
}

TEST_F(ScreenGroupTest, HidingAllRefocusesTheHighestRemainingScreenAfterEachHide) {
  StackScreen* a = AddScreen("A");
  StackScreen* b = AddScreen("B");
  StackScreen* c = AddScreen("C");
  Locate();
  // Shown in reverse of the hierarchy, giving C 1, B 2 and A 3, so the focus chain below follows
  // the show order and not the node order.
  group->ShowScreen(c);
  group->ShowScreen(b);
  group->ShowScreen(a);
  ASSERT_EQ(Order(a), 3);
  journal.clear();

  group->HideAllScreens();
  // The group refocuses in response to hideDone, which an instant hide raises first. B therefore
  // gains the focus before A's own hide and lostFocus lines appear. After C, no shown screen is
  // left to receive it.
  EXPECT_EQ(journal, (Lines{"A:hideDone", "B:haveFocus(false)", "A:hide", "A:lostFocus(false)",  //
                            "B:hideDone", "C:haveFocus(false)", "B:hide", "B:lostFocus(false)",  //
                            "C:hideDone", "C:hide", "C:lostFocus(false)"}));
  for (ScreenUI* s : std::vector<ScreenUI*>{a, b, c}) {
    EXPECT_TRUE(s->IsHide());
    // Hiding through the group resets the order to 0, in contrast to a screen's own Hide().
    EXPECT_EQ(Order(s), 0);
  }
}

TEST_F(ScreenGroupTest, EqualOrdersLeaveTheTopToHierarchyOrder) {
  StackScreen* a = AddScreen("A");
  StackScreen* b = AddScreen("B");
  StackScreen* c = AddScreen("C");
  StackScreen* d = AddScreen("D");
  Locate();
  group->ShowScreen(a);
  group->ShowScreen(b);
  group->ShowScreen(c);
  group->HideScreen(b, false);
  // A new screen gets the number of shown screens plus one. With B gone, A and C are left, so D
  // gets 2 + 1 = 3, the same order C already holds.
  group->ShowScreen(d);
  EXPECT_EQ(Order(b), 0);
  EXPECT_EQ(Order(c), 3);
  EXPECT_EQ(Order(d), 3);
  EXPECT_FALSE(c->IsFocus());

  journal.clear();
  // Hiding A, which did not have the focus, still makes the group pick the top screen again; the
  // tie at 3 goes to the first one in the hierarchy, taking the focus from D.
  group->HideScreen(a, false);
  EXPECT_TRUE(c->IsFocus()) << "C comes before D in the hierarchy";
  EXPECT_NE(std::find(journal.begin(), journal.end(), "C:haveFocus(false)"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "D:haveFocus(false)"), journal.end());
}

TEST_F(ScreenGroupTest, ShowScreenHidesItsListsFirst) {
  StackScreen* a = AddScreen("A");
  StackScreen* b = AddScreen("B");
  StackScreen* c = AddScreen("C");
  StackScreen* hidden = AddScreen("Hidden");
  auto* fade = b->gameObject()->AddComponent<ZEV::EffectUI>();
  fade->action = ZEV::EffectUI::ActionType::HIDE;
  fade->effect = ZEV::EffectUI::EffectType::GROUP_CANVAS_FADE;
  Locate();
  group->ShowScreen(a);
  group->ShowScreen(b);
  // The two lists differ in how the screens leave: B may play its fade, while A is switched off at
  // once.
  c->listHideHaveEffect = {b};
  c->listHideNoEffect = {a, hidden};
  journal.clear();

  group->ShowScreen(c);
  EXPECT_FALSE(a->gameObject()->ActiveSelf()) << "hidden at once";
  EXPECT_TRUE(b->gameObject()->ActiveSelf()) << "fading out";
  EXPECT_EQ(Order(a), 0);
  // B loses its place in the order as soon as its fade starts, so C is numbered as if alone and
  // gets 1 although B is still visible.
  EXPECT_EQ(Order(b), 0);
  EXPECT_EQ(Order(c), 1);
  EXPECT_EQ(journal.front(), "A:hideDone");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Hidden:hideDone"), 0) << "already hidden: left alone";
  EXPECT_TRUE(c->IsShow() && c->IsFocus());
}

TEST_F(ScreenGroupTest, HideAllOtherScreensRestartsAShownTarget) {
  StackScreen* a = AddScreen("A");
  StackScreen* b = AddScreen("B");
  // With this flag, showing B first hides every shown screen, B itself included, and so its order
  // restarts at 1.
  b->isHideAllOtherScreen = true;
  Locate();
  group->ShowScreen(a);
  group->ShowScreen(b);
  EXPECT_TRUE(a->IsHide());
  EXPECT_EQ(Order(b), 1);
  journal.clear();
  group->ShowScreen(b);
  // B is already up, so it goes through a full instant hide and then a fresh show. The hide
  // reports lostFocus(false) and the show haveFocus(true).
  EXPECT_EQ(journal, (Lines{"B:hideDone", "B:hide", "B:lostFocus(false)", "B:showDone", "B:show",
                            "B:haveFocus(true)"}));
  b->isHideAllOtherScreen = false;
  journal.clear();
  // Without the flag, showing a screen that is already shown changes nothing, just like a repeated
  // Show().
  group->ShowScreen(b);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ScreenGroupTest, TypedGettersFollowTheRunState) {
  auto* wizard = ZEV::ScreenNewGF2::Create(root);
  auto* older = ZEV::ScreenNewGirlFriend::Create(root);
  auto* gallery = ZEV::ScreenGallery::Create(root);
  auto* galleryV2 = ZEV::ScreenGalleryV2::Create(root);
  Locate();
  auto* game = ZEV::Pool::Get<ZEV::Game>();

  // The getter reads the flag on each call, so flipping it switches the returned gallery without
  // locating the group again.
  game->isNewUIGallery = false;
  EXPECT_EQ(group->ScreenGallery(), gallery);
  game->isNewUIGallery = true;
  EXPECT_EQ(group->ScreenGallery(), galleryV2);
  EXPECT_EQ(group->ScreenNewGf2(), wizard);
  EXPECT_EQ(group->ScreenNewGirlFriend(), older);
  // No popup group was created in this test, and the getter answers null in that case.
  EXPECT_EQ(group->Popup(), nullptr);

  game->isNewCreateGFUI = true;
  group->ShowScreenNewGF();
  EXPECT_TRUE(wizard->IsShow());
  EXPECT_FALSE(older->IsShow());
  // Clears the first choice away, so the IsShow() checks after the second call reflect that call
  // alone.
  group->HideAllScreens();
  game->isNewCreateGFUI = false;
  group->ShowScreenNewGF();
  EXPECT_TRUE(older->IsShow());
  EXPECT_FALSE(wizard->IsShow());
}

TEST_F(ScreenGroupTest, TheBusLocatesTheGroupAndItsScreensAtStart) {
  StackScreen* a = AddScreen("A");
  // Activated before the scene starts, which is the state the screen must pick up when it is
  // located.
  a->gameObject()->SetActive(true);
  // This test calls Start() and not Locate(), so the registrations checked below come from the bus
  // component alone.
  Scene().CreateRoot("Bus")->AddComponent<ZEV::EventController>();
  Start();
  EXPECT_EQ(ZEV::Pool::Get<ZEV::UIGroup>(), group);
  EXPECT_EQ(ZEV::Pool::Get<StackScreen>(), a);
  EXPECT_TRUE(a->IsShow()) << "active as loaded";
  EXPECT_FALSE(a->IsFocus());
}

TEST_F(ScreenGroupTest, IsPauseGameAsksTheShownScreens) {
  StackScreen* a = AddScreen("A");
  Locate();
  EXPECT_FALSE(group->IsPauseGame());
  group->ShowScreen(a);
  // StackScreen overrides nothing, so this is the ScreenUI default: a shown screen pauses the game
  // unless it says otherwise.
  EXPECT_TRUE(group->IsPauseGame());
}

class CurrencyTest : public ScreenGroupTest {
protected:
  void SetUp() override {
    ScreenGroupTest::SetUp();
    // The panels sit one level below the root, inside a bar that is no screen, so the group has to
    // search deeper than its direct children.
    engine::Node* bar = engine::ui::CreateNode(root, "TopBar")->GetNode();
    gold = ZEV::PanelCurrency::Create(bar, Currency::gold);
    energy = ZEV::PanelCurrency::Create(bar, Currency::energy);
    energy->gameObject()->SetActive(false);
    tabs = ZEV::ScreenMainBar::Create(root);
    fly = ZEV::UIFlyEffect::Create(root);
  }
  // Hides the base version without being virtual; tests of this fixture get it through their own
  // type. The fly effect is located as a separate group.
  void Locate() {
    ScreenGroupTest::Locate();
    fly->LocateGroup();
  }
  ZEV::PanelCurrency* gold = nullptr;
  ZEV::PanelCurrency* energy = nullptr;
  ZEV::ScreenMainBar* tabs = nullptr;
  ZEV::UIFlyEffect* fly = nullptr;
};

TEST_F(CurrencyTest, PanelsAndTabBarsFollowTheGroup) {
  Locate();
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  player->SetCurrency(Currency::gold, 120);
  player->SetCurrency(Currency::energy, 7);
  EXPECT_EQ(group->ListCurrency().size(), 2u) << "inactive panels count too";
  EXPECT_EQ(group->PanelCurrencyGold(), gold);
  EXPECT_EQ(group->PanelCurrencyEnergy(), energy);

  // The amounts were set after the panels were located, and this call writes them to the labels,
  // including the one on the inactive energy panel.
  group->UpdateCurrency();
  EXPECT_EQ(gold->m_txtCurrencyNumber->GetText(), "120");
  EXPECT_EQ(energy->m_txtCurrencyNumber->GetText(), "7");
  // Withdrawing the add option also hides the panel's add button.
  group->UpdateCurrencyAddEvent(false);
  EXPECT_FALSE(gold->IsCanAddMore());
  EXPECT_FALSE(gold->m_btnAddMore->gameObject()->ActiveSelf());
  group->UpdateCurrencyAddEvent(true);
  EXPECT_TRUE(energy->IsCanAddMore());

  group->ShowTab(ZEV::ScreenMainBar::TabType::Chat);
  EXPECT_EQ(tabs->CurrentTab(), ZEV::ScreenMainBar::TabType::Chat);
  for (const auto& tab : tabs->m_tabConfigs)
    EXPECT_EQ(tab.imgTarget->GetColor(), tab.tabType == ZEV::ScreenMainBar::TabType::Chat ? ZEV::ScreenLayout::ACCENT
                                                                                         : ZEV::ScreenLayout::MUTED);
  EXPECT_EQ(tabs->m_tabConfigs.size(), 2u);
}

TEST_F(CurrencyTest, AddedCurrencyFliesTenIconsToItsPanel) {
  Locate();
  // The Pool receives only the raw pointer, so this local must stay in scope for as long as the
  // effect calls read the config.
  auto config = std::make_shared<ZEV::GameConfig>();
  config->economyDataConfig->spr_currencyCoin = ZEV::ScreenLayout::IconSprite(ZEV::ScreenLayout::Icon::Coin);
  config->economyDataConfig->spr_currencyEnergy = ZEV::ScreenLayout::IconSprite(ZEV::ScreenLayout::Icon::Energy);
  ZEV::Pool::Set<ZEV::GameConfig>(config.get());
  energy->gameObject()->SetActive(true);
  // The panel was inactive until now; a frame is stepped before its icon's position is read as the
  // landing point.
  app->Step(FRAME);
  const engine::Vec2 target = energy->m_currencyImage->GetRectTransform()->WorldPosition();

  group->PlayAddCurrencyEffect(Currency::energy);
  ASSERT_EQ(fly->CountFlying(), 10u);
  EXPECT_EQ(fly->EffectSprite(), config->economyDataConfig->spr_currencyEnergy);
  for (const auto& icon : fly->m_Effects) {
    // The world origin is where the camera looks: the middle of the canvas.
    EXPECT_EQ(icon->GetRectTransform()->WorldPosition(), (engine::Vec2{540, 960}));
    EXPECT_EQ(icon->GetSprite(), config->economyDataConfig->spr_currencyEnergy);
  }
  // Icon i sets off after (10 - i) x 0.02 s, scatters for 0.5 s and jumps for 0.4 s: by 1 s the
  // last five have landed on the panel's icon; at 1.1 s icon 0 lands and all go back.
  Run(1.0f);
  // Icons that have landed still count as flying, because all ten are given back together when the
  // last one arrives.
  ASSERT_EQ(fly->CountFlying(), 10u);
  for (size_t i = 5; i < 10; ++i) {
    const engine::Vec2 at = fly->m_Effects[i]->GetRectTransform()->WorldPosition();
    EXPECT_NEAR(at.x, target.x, 0.01f) << i;
    EXPECT_NEAR(at.y, target.y, 0.01f) << i;
  }
  Run(0.15f);
  EXPECT_EQ(fly->CountFlying(), 0u);

  group->PlayAddCurrencyEffect(Currency::gold);
  // The same effect object is used again, and its sprite follows the currency of the latest call.
  EXPECT_EQ(fly->EffectSprite(), config->economyDataConfig->spr_currencyCoin);
}

TEST_F(CurrencyTest, NoPanelOfTheCurrencyWarnsAndSkips) {
  Locate();
  // The fixture creates panels for gold and energy only, so there is no target to fly to. The call
  // logs a warning and starts no icons.
  group->PlayAddCurrencyEffect(Currency::vCoin);
  EXPECT_EQ(fly->CountFlying(), 0u);
  EXPECT_TRUE(Logged("PlayAddCurrencyEffect: no currency panel for this currency"));
}

class NotEnoughCurrencyTest : public ScreenGroupTest {
protected:
  void SetUp() override {
    ScreenGroupTest::SetUp();
    engine::Node* busNode = Scene().CreateRoot("Bus");
    busNode->AddComponent<ZEV::EventController>();
    // Placed below the bus node, the listener records the event names that show whether the shop
    // was asked for.
    listener = busNode->AddChild("Listener")->AddComponent<Listener>();
    engine::Node* toastNode = engine::ui::CreateNode(root, "ToastGroup")->GetNode();
    toasts = toastNode->AddComponent<ZEV::ToastGroup>();
    ZEV::ToastNotify::Create(toastNode);
    popups = engine::ui::CreateStretchedNode(root, "GroupPopup")->GetNode()->AddComponent<ZEV::GroupPopup>();
  }
  // The toast and popup groups are located after the screen group and one further frame, since the
  // screen group's own LocateGroup() is not relied on to do it.
  void Locate() {
    ScreenGroupTest::Locate();
    app->Step(FRAME);
    toasts->LocateGroup();
    popups->LocateGroup();
  }
  Listener* listener = nullptr;
  ZEV::ToastGroup* toasts = nullptr;
  ZEV::GroupPopup* popups = nullptr;
};

TEST_F(NotEnoughCurrencyTest, EachCurrencyGetsTheToastAndItsOwnWayOut) {
  // Created before Locate() so that the popup group can find it; the last test leaves it out to
  // reach the warning.
  ZEV::PopupMoreEnergy* energyPopup = ZEV::PopupMoreEnergy::Create(popups->gameObject());
  Locate();
  struct Case {
    Currency type;
    bool opensEnergy;
    bool opensShop;
  };
  // Gold asks for the shop through the bus, energy opens its popup directly, and the remaining
  // three stop at the toast.
  const Case cases[] = {{Currency::gold, false, true},
                        {Currency::energy, true, false},
                        {Currency::vCoin, false, false},
                        {Currency::usd, false, false},
                        {Currency::rewardAds, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The energy case leaves its popup open, so each round closes it and gives it half a second to
    // finish before checking again.
    energyPopup->Hide();
    Run(0.5f);
    listener->events.clear();
    // The message is the same for every currency, so a different text is put in first to prove
    // that this round wrote it.
    toasts->Notify()->SetContent("before");

    group->ShowNotEnoughCurrency(c.type);
    EXPECT_TRUE(toasts->Notify()->IsShowing());
    EXPECT_EQ(toasts->Notify()->TxtContent()->GetText(), "You do not have enough balance to do this action");
    EXPECT_EQ(energyPopup->IsShow(), c.opensEnergy);
    // Searched for and not compared as a whole list, so other events raised on the way do not
    // matter.
    bool shop = std::find(listener->events.begin(), listener->events.end(),
                          std::string(ZEV::EventList::GamePlay::SHOP_SCREEN)) != listener->events.end();
    EXPECT_EQ(shop, c.opensShop);
  }
}

TEST_F(NotEnoughCurrencyTest, NoEnergyPopupWarnsAfterTheToast) {
  Locate();
  group->ShowNotEnoughCurrency(Currency::energy);
  // The missing popup must not cost the player the message: the toast is up even though the next
  // step can only log.
  EXPECT_TRUE(toasts->Notify()->IsShowing());
  EXPECT_TRUE(Logged("UIGroup: no energy popup to open"));
}

}  // namespace
}  // namespace core_test
