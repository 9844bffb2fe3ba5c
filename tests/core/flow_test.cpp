// The flow controllers: navigation events become screens and the game state, level starts are
// counted and reported, and the player-record helper saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameController.h"
#include "core/GroupPopup.h"
#include "core/IEventListener.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/UIController.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "home/PanelCurrency.h"
#include "home/ScreenShop.h"
#include "home/ScreenStart.h"
#include "screen_fixture.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/TempDataDir.h"

namespace core_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using ZEV::EventController;

// A listener that Build places under the bus. It keeps event names in the order they arrive and
// ignores their parameters, so tests can count what the controllers raised.
class Counter : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  // The name is copied into a string, because the view may point to text that doesn't outlive the
  // call.
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { events.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
  std::vector<std::string> events;
};

// SetUp installs the fake platform services, but the screens and controllers exist only after a
// test calls Build. Tests then raise navigation events on the bus and read the effects from the
// screens, the player record and the fake analytics.
class FlowTest : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    analytics = std::make_shared<engine::FakeAnalyticsSdk>();
    engine::PlatformSdks::SetAnalytics(analytics);
    engine::PlatformSdks::SetSocial(std::make_shared<engine::FakeSocialSdk>());
    engine::PlatformSdks::SetAttribution(std::make_shared<engine::FakeAttributionSdk>());
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(std::make_shared<engine::FakeAdvertisingId>());
    // Both records come from the pool, so a test that writes to them changes the same objects the
    // controllers work with.
    player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    game = ZEV::Pool::Get<ZEV::Game>();
  }
  void TearDown() override {
    // The scene goes down first, while the fakes are still installed. The reset afterwards clears
    // process-wide slots that the next test would otherwise inherit.
    ScreenFixture::TearDown();
    engine::PlatformSdks::Reset();
  }

  // The screen group with every screen the controllers name, a gold panel, and the bus with the
  // hub, both controllers, the game-play group and a counter.
  void Build(std::vector<int> listedLevels = {}, std::vector<int> listedFirstTime = {}, bool withHub = true) {
    uiGroup = root->AddComponent<ZEV::UIGroup>();
    uiGroup->canvas = canvas;
    start = ZEV::ScreenStart::Create(root);
    shop = ZEV::ScreenShop::Create(root);
    resultOne = ZEV::ScreenResultOne::Create(root);
    resultMulti = ZEV::ScreenResultMulti::Create(root);
    wizard = ZEV::ScreenNewGF2::Create(root);
    older = ZEV::ScreenNewGirlFriend::Create(root);
    // With the flag on every screen, showing one hides the others, so IsShow tells which screen
    // the player is on.
    for (ZEV::ScreenUI* s : std::vector<ZEV::ScreenUI*>{start, shop, resultOne, resultMulti, wizard, older})
      s->isHideAllOtherScreen = true;
    gold = ZEV::PanelCurrency::Create(root, ZEV::PlayerSecret::CurrencyType::gold);

    engine::Node* bus = Scene().CreateRoot("Bus");
    bus->AddComponent<EventController>();
    if (withHub) {
      hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
      auto cfg = std::make_shared<ZEV::ServicesConfig>();
      cfg->adjustEventConfig = std::make_shared<ZEV::AdjustAnalyticEventConfig>();
      // The level is carried in the event name: 25 in the first list becomes "play_level_25", and
      // 3 in the second becomes "play_level_first_time_3". Both names share the prefix
      // "play_level_", so the reader of these rows has to keep the two kinds apart.
      auto addRow = [&](const std::string& name) {
        ZEV::AdjustAnalyticEventConfig::Param p;
        p.gameEvent = name;
        p.android.isPushEventFirebase = true;
        cfg->adjustEventConfig->listData.push_back(p);
      };
      for (int l : listedLevels) addRow("play_level_" + std::to_string(l));
      for (int l : listedFirstTime) addRow("play_level_first_time_" + std::to_string(l));
      // Set before the game controller is added and started, because that controller fills its own
      // level lists from this configuration.
      hub->config = cfg;
    }
    gameController = bus->AddChild("Game")->AddComponent<ZEV::GameController>();
    bus->AddChild("UI")->AddComponent<ZEV::UIController>();
    gamePlay = bus->AddChild("GamePlay")->AddComponent<ZEV::GamePlayGroup>();
    counter = bus->AddChild("Counter")->AddComponent<Counter>();
    Start();
    // Whatever is reported during startup is cleared right after this, so a test sees just the
    // events it caused itself.
    Run(0.2f);  // the analytics SDK reports ready
    analytics->events.clear();
    analytics->userProperties.clear();
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }
  // Counts writes, not distinct values, so setting the same level twice would give 2.
  int LevelPropertyCount() const {
    return static_cast<int>(std::count_if(analytics->userProperties.begin(), analytics->userProperties.end(),
                                          [](const auto& p) { return p.first == "Level"; }));
  }

  // A member, so the folder exists before SetUp runs and is removed after TearDown has finished.
  sorrel_test::TempDataDir dir{"flow"};
  std::shared_ptr<engine::FakeAnalyticsSdk> analytics;
  ZEV::PlayerSecret* player = nullptr;
  ZEV::Game* game = nullptr;
  ZEV::UIGroup* uiGroup = nullptr;
  ZEV::ScreenStart* start = nullptr;
  ZEV::ScreenShop* shop = nullptr;
  ZEV::ScreenResultOne* resultOne = nullptr;
  ZEV::ScreenResultMulti* resultMulti = nullptr;
  ZEV::ScreenNewGF2* wizard = nullptr;
  ZEV::ScreenNewGirlFriend* older = nullptr;
  ZEV::PanelCurrency* gold = nullptr;
  // Stays null when Build is called with withHub set to false.
  ZEV::ServicesController* hub = nullptr;
  ZEV::GameController* gameController = nullptr;
  ZEV::GamePlayGroup* gamePlay = nullptr;
  Counter* counter = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(FlowTest, FirstStartScreenReportsTheFirstPlayOfLevelOne) {
  Build();
  EventController::RaiseEvent(GP::START_SCREEN);
  // The order matters: the first-time report comes before the play count. "play_level_1" appears
  // because 1 is a round level, and there is no "play_level_first_time_1" because no level is
  // listed for it.
  EXPECT_EQ(EventNames(), (Names{"play_level_first_time", "play_level", "play_level_1"}));
  ASSERT_EQ(LevelPropertyCount(), 1);
  EXPECT_EQ(analytics->userProperties.back().second, "1");
  EXPECT_EQ(player->countPlayLevel, 1);
  EXPECT_EQ(player->levelFirstTime, 1);
  EXPECT_EQ(player->levelTracking, 1);
  EXPECT_EQ(player->sessionStartLevel, player->session);
  EXPECT_TRUE(start->IsShow());
  EXPECT_EQ(gamePlay->GameState(), start);
  // At least one save is required and more are allowed, since the test doesn't fix how many steps
  // of a level start save.
  EXPECT_GE(counter->Count(ZEV::EventList::SAVE_DATA), 1);
}

TEST_F(FlowTest, FirstTimeNamedEventOnlyForAListedLevel) {
  // Level 1 is listed just for the first-time event. Its named form comes right after the general
  // one, and "play_level_1" still follows because of the round-level rule.
  Build({}, {1});
  EventController::RaiseEvent(GP::START_SCREEN);
  EXPECT_EQ(EventNames(),
            (Names{"play_level_first_time", "play_level_first_time_1", "play_level", "play_level_1"}));
}

TEST_F(FlowTest, SecondStartScreenCountsWithoutFirstTimeReports) {
  Build();
  EventController::RaiseEvent(GP::START_SCREEN);
  // Removes the reports of the first start, so the checks below see the second start alone.
  analytics->events.clear();
  analytics->userProperties.clear();
  EventController::RaiseEvent(GP::START_SCREEN);
  EXPECT_EQ(EventNames(), (Names{"play_level", "play_level_1"}));
  // The level was already reported by the first start, so the user property isn't written again,
  // while the play counter still goes up to 2.
  EXPECT_EQ(LevelPropertyCount(), 0);
  EXPECT_EQ(player->countPlayLevel, 2);
}

TEST_F(FlowTest, OnlyRoundOrListedLevelsGetTheNamedEvent) {
  // Level 31 isn't round and gets its named event through this list. Levels 30 and 100 get theirs
  // for being round, and 25 and 110 meet neither condition.
  Build({31});
  struct Case {
    int level;
    bool named;
  };
  for (Case c : {Case{30, true}, Case{31, true}, Case{25, false}, Case{100, true}, Case{110, false}}) {
    analytics->events.clear();
    // Written straight to the pooled record, which the next start event reads the level from.
    player->level = c.level;
    EventController::RaiseEvent(GP::START_SCREEN);
    Names names = EventNames();
    bool named = std::find(names.begin(), names.end(), "play_level_" + std::to_string(c.level)) != names.end();
    EXPECT_EQ(named, c.named) << c.level;
  }
}

TEST(FlowRoundLevel, OneNonZeroDigitFollowedByZeros) {
  struct Case {
    int level;
    bool round;
  };
  // 900 is a 9 followed by zeros and counts as round; 110 has two non-zero digits and doesn't.
  // Single digits are round, 0 is accepted too, and a negative level is refused.
  for (Case c : {Case{1, true}, Case{9, true}, Case{10, true}, Case{11, false}, Case{30, true}, Case{31, false},
                 Case{100, true}, Case{110, false}, Case{900, true}, Case{1000, true}, Case{0, true}, Case{-5, false}})
    EXPECT_EQ(ZEV::GameController::IsRoundLevel(c.level), c.round) << c.level;
}

TEST_F(FlowTest, NewGirlFriendShowsTheCreationScreenTheRunStateAsksFor) {
  Build();
  // The same event leads to one of two screens, and this flag picks which. It is read when the
  // event arrives, so a change between two events takes effect at once.
  game->isNewCreateGFUI = true;
  EventController::RaiseEvent(GP::NEW_GIRL_FRIEND);
  EXPECT_TRUE(wizard->IsShow());
  EXPECT_FALSE(older->IsShow());
  EXPECT_EQ(gamePlay->GameState(), wizard);

  game->isNewCreateGFUI = false;
  EventController::RaiseEvent(GP::NEW_GIRL_FRIEND);
  EXPECT_TRUE(older->IsShow());
  EXPECT_EQ(gamePlay->GameState(), older);
}

TEST_F(FlowTest, AddButtonsAreOffOnlyOnThePictureResultScreens) {
  Build();
  struct Case {
    std::string_view event;
    bool addOn;
  };
  // The cases alternate between off and on, so each screen has to set the buttons itself. A
  // controller that turned them off and never on again would fail at the shop.
  for (Case c : {Case{GP::GENERATED_ONE, false}, Case{GP::SHOP_SCREEN, true}, Case{GP::GENERATED_MULTI, false},
                 Case{GP::START_SCREEN, true}}) {
    EventController::RaiseEvent(c.event);
    EXPECT_EQ(gold->IsCanAddMore(), c.addOn) << c.event;
  }
  EXPECT_EQ(gamePlay->GameState(), start);
}

// A popup (the busy popup too) opens over the screen the player is on: the game state stays on that
// screen, and so do the currency add buttons it set.
TEST_F(FlowTest, APopupLeavesTheGameStateOnTheScreenBelow) {
  // Made before Build, so the popups are already in the tree when Build starts the scene.
  engine::Node* popups = engine::ui::CreateStretchedNode(root, "Popups")->GetNode();
  auto* group = popups->AddComponent<ZEV::GroupPopup>();
  ZEV::PopupLoading* busy = ZEV::PopupLoading::Create(popups);
  Build();
  EventController::RaiseEvent(GP::GENERATED_ONE);
  // The starting point has to be a picture result screen: its add buttons are off, so a popup that
  // wrongly took over the state would show up in the button check too.
  ASSERT_EQ(gamePlay->GameState(), resultOne);
  group->ShowPopup(busy);
  EXPECT_EQ(gamePlay->GameState(), resultOne);
  EXPECT_FALSE(gold->IsCanAddMore());
  busy->CheckHide();
  // Hiding isn't taken as instant; the frames run here give the popup time to close before its
  // state is read.
  Run(1.0f);
  EXPECT_FALSE(busy->IsShow());
  EXPECT_EQ(gamePlay->GameState(), resultOne);
  EXPECT_FALSE(gold->IsCanAddMore());
}

TEST_F(FlowTest, ShopScreenBackReturnsToTheStartScreen) {
  Build();
  EventController::RaiseEvent(GP::SHOP_SCREEN);
  EXPECT_TRUE(shop->IsShow());
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenShop/BtnBack"));
  Run(0.2f);
  EXPECT_TRUE(start->IsShow());
  // The back button goes through the bus: exactly one START_SCREEN event was raised, and it
  // brought the start screen back.
  EXPECT_EQ(counter->Count(GP::START_SCREEN), 1);
}

TEST_F(FlowTest, GirlFriendCreatedClearsTheRewardSlotFlag) {
  Build();
  // Switched on first, so the false below can only come from the event.
  player->isShowRewardNewSlot = true;
  EventController::RaiseEvent(GP::GIRL_FRIEND_CREATED);
  EXPECT_FALSE(player->isShowRewardNewSlot);
}

TEST_F(FlowTest, SetPlayerDataAppliesTheChangeAndSaves) {
  Build();
  // Taken as a baseline, because building the scene may already have saved.
  int saves = counter->Count(ZEV::EventList::SAVE_DATA);
  // A null change is allowed: nothing is applied to the record, but it is still saved.
  gamePlay->SetPlayerData(nullptr);
  EXPECT_EQ(counter->Count(ZEV::EventList::SAVE_DATA), saves + 1);
  gamePlay->SetPlayerData([](ZEV::PlayerSecret& p) { p.level = 7; });
  EXPECT_EQ(player->level, 7);
  EXPECT_EQ(counter->Count(ZEV::EventList::SAVE_DATA), saves + 2);
  EXPECT_TRUE(gamePlay->IsWin());
}

TEST_F(FlowTest, GameControllerStartsWithoutAHub) {
  // Without the services hub there is no configuration to read. The level lists stay empty, yet
  // the start event still counts the play and shows the screen.
  Build({}, {}, false);
  EXPECT_TRUE(gameController->m_ListLevelAdjust.empty());
  EventController::RaiseEvent(GP::START_SCREEN);
  EXPECT_EQ(player->countPlayLevel, 1);
  EXPECT_TRUE(start->IsShow());
}

TEST_F(FlowTest, GameControllerReadsTheListsAndSilencesThePushHook) {
  Build({25}, {3});
  // The numbers are parsed back out of the event names, and each list takes just its own kind: 3
  // doesn't end up among the plain levels.
  EXPECT_EQ(gameController->m_ListLevelAdjust, std::vector<int32_t>{25});
  EXPECT_EQ(gameController->m_ListLevelFirstTimeAdjust, std::vector<int32_t>{3});
  ASSERT_TRUE(hub->onPushEvent);
}

}  // namespace
}  // namespace core_test
