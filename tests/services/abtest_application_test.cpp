// A/B application: the controller picks the player's test, registers a fresh run state and runs
// the result handlers of finished tests and the player's own update handler; override dates and
// semi-override draws; the two developer entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CheatCode.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/IEventListener.h"
#include "core/ModuleController.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/io/Prefs.h"
#include "services/ABTestController.h"
#include "services/ABTestControllerOther.h"
#include "services/DataServiceRef.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "abtest_fixture.h"

using namespace ZEV;
using engine::LogType;

namespace {

// Counts how often a test application is announced. It sits in the scene before activation, so the
// announcement made during start-up is counted too.
class ApplyCounter : public engine::Behaviour, public IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override {
    if (gameEvent == EventList::GamePlay::APPLY_AB_TEST) ++applied;
  }
  int applied = 0;
};

enum class Kind { Main, Other };

// Each test first writes the preferences a returning player would have, then calls Boot, then
// reads the run state that start-up left in the pool. Preferences outlive Restart, which is how
// later runs of the same player are played through.
class ABApply : public services_test::ABTestFixture {
public:
  // The player has run before: what is stored stays, no new-install draw.
  void SetUp() override {
    ABTestFixture::SetUp();
    engine::Prefs::SetInt(ServicesController::SERVICE_FIRST_TIME, 0);
  }
  // The log filter is set through a static call, so it is put back here to keep one test's filter
  // from reaching the next.
  void TearDown() override {
    ABTestFixture::TearDown();
    engine::Log::SetFilter(LogType::Log);
  }

  // The four tests of the main controller, 20230717 active and drawn only on a first run.
  static std::vector<std::shared_ptr<ABTestConfig>> MainTests() {
    std::vector<std::shared_ptr<ABTestConfig>> tests;
    for (int d : {20230614, 20230627, 20230707, 20230717}) tests.push_back(MakeTest(d));
    tests.back()->IsActive = true;
    tests.back()->IsOnlyNewInstall = true;
    return tests;
  }
  // Each test has six variants, so the stored indexes 3 and 4 used below are valid. With
  // IsOnlyNewInstall set, a returning player is not drawn into one of the tests that has no stored
  // value.
  static std::vector<std::shared_ptr<ABTestConfig>> OtherTests(int activeDate) {
    std::vector<std::shared_ptr<ABTestConfig>> tests;
    for (int d : {20230529, 20230612, 20230616}) {
      tests.push_back(MakeTest(d, 6, d == activeDate));
      tests.back()->IsOnlyNewInstall = true;
    }
    return tests;
  }

  // Activate comes last: start-up applies the test at once, so the scripted random, the hub, the
  // counter and the developer entries must already be in place. Added later, the counter would
  // miss the first announcement.
  void Boot(std::vector<std::shared_ptr<ABTestConfig>> tests, Kind kind = Kind::Main) {
    engine::Node* bus = StartBus();
    if (kind == Kind::Main)
      controller = bus->AddChild("ABTestController")->AddComponent<ABTestController>();
    else
      controller = bus->AddChild("ABTestControllerOther")->AddComponent<ABTestControllerOther>();
    controller->random = random;
    AddHub(bus, std::move(tests));
    counter = bus->AddChild("Counter")->AddComponent<ApplyCounter>();
    engine::Node* modules = app->GetScene().CreateRoot("Modules");
    modules->AddComponent<_ZEVModules::ModuleController>();
    cheat = modules->AddChild("CheatCode")->AddComponent<CheatCode>();
    Activate();
  }
  // Plays the next start over the same preferences. Analytics events are cleared so that event
  // counts cover the new run alone. Boot replaces controller, counter and cheat, so pointers
  // copied from them earlier must not be used afterwards, and the new counter starts at 0. The
  // scripted random is kept, so its draw count runs on across both starts.
  void Restart(std::vector<std::shared_ptr<ABTestConfig>> tests, Kind kind = Kind::Main) {
    Shutdown();
    analytics->events.clear();
    Boot(std::move(tests), kind);
  }
  static void Store(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }
  // Looks in the pool on each call, because applying a test registers a new object there. Fetch it
  // again after a restart or a pick instead of keeping the reference.
  ZEV::Game& RunState() { return *Pool::Get<ZEV::Game>(); }
  const engine::FakeAnalyticsSdk::Event* Event(const std::string& name) const { return LastEventNamed(name); }

  std::shared_ptr<services_test::ScriptedRandom> random = std::make_shared<services_test::ScriptedRandom>();
  ABTestControllerBase* controller = nullptr;
  ApplyCounter* counter = nullptr;
  CheatCode* cheat = nullptr;
};

}  // namespace

TEST_F(ABApply, AnOlderTestsPlayerGetsEveryResultUpToTheActiveOverrideAndNoUpdate) {
  // Stored values are zero-based variant indexes, while names and abVersion count from 1 here:
  // index 1 is reported as AB_20230614_v2 with version 2.
  Store("AB_20230614", 1);
  Boot(MainTests());
  ZEV::Game& g = RunState();
  // This flag is set by the update handler of 20230614, as the test with that date active shows.
  // It stays false here because the player's own update is skipped once an override applies.
  EXPECT_FALSE(g.isRemoveBackCreateNewGF);
  EXPECT_TRUE(g.isNewCreateGFUI);
  // The result of 20230707 turns this flag on and the result of 20230717 turns it off again, so
  // false shows that the handlers ran in date order up to the last one.
  EXPECT_FALSE(g.isSpamHindrance);
  EXPECT_FALSE(g.isSeaArtByEcpm);
  EXPECT_FLOAT_EQ(g.seaArtEcpm, 1);
  EXPECT_TRUE(g.isHaveChatPersonalities);
  EXPECT_TRUE(g.isAdsUnlockModel);
  EXPECT_FLOAT_EQ(g.timeDelayFullAdsChat, 30);
  EXPECT_EQ(g.abVersion, 2);
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "AB_20230614_v2");
  EXPECT_EQ(hub->GetServiceData()->abVersion, "2");
  EXPECT_EQ(counter->applied, 1);
}

TEST_F(ABApply, ThePlayerOfTheActiveOverrideTestGetsEveryResultThenTheOwnVariant) {
  Store("AB_20230717", 1);
  Boot(MainTests());
  ZEV::Game& g = RunState();
  EXPECT_TRUE(g.isNewCreateGFUI);
  EXPECT_TRUE(g.isHaveChatPersonalities);
  EXPECT_TRUE(g.isDelayInterChat);
  EXPECT_EQ(g.abVersion, 2);
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "AB_20230717_v2");
  // Not a semi-override test, yet the draw is made and reported once, with flag 0.
  const auto* e = Event("Override_AB_20230717");
  // Stops the test before the pointer is dereferenced when no event was sent.
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(*e, "new_version"), "AB_20230717_v0");
  EXPECT_EQ(Text(*e, "old_version"), "AB_20230717_v2");
  EXPECT_EQ(Int(*e, "levelUpdate"), 1);
}

TEST_F(ABApply, AZeroPercentSemiOverrideStopsAtTheEarlierOverrideAndIsDrawnOnce) {
  // A function rather than one list, so that the second start gets configurations of its own, as a
  // real new run would.
  auto tests = [] {
    auto t = MainTests();
    t.back()->isSemiOverride = true;
    t.back()->percentOverride = 0;
    return t;
  };
  Store("AB_20230614", 1);
  Boot(tests());
  // The fallback -9 tells a missing key from a stored 0. The refusal itself has to be stored,
  // since the stored key is what keeps the next start from deciding again.
  EXPECT_EQ(engine::Prefs::GetInt("Override.20230717", -9), 0);
  EXPECT_EQ(EventsNamed("Override_AB_20230717"), 1);
  EXPECT_EQ(Text(*Event("Override_AB_20230717"), "new_version"), "AB_20230717_v0");
  EXPECT_EQ(Text(*Event("Override_AB_20230717"), "old_version"), "AB_20230614_v2");
  ZEV::Game& g = RunState();
  // The chain runs through 20230627 and 20230707 and stops before 20230717, so the flag that
  // 20230717 would have turned off stays on.
  EXPECT_TRUE(g.isSpamHindrance) << "the result of 20230707 stands";
  EXPECT_TRUE(g.isSeaArtByEcpm);
  EXPECT_FALSE(g.isHaveChatPersonalities) << "no result of 20230717";
  EXPECT_FALSE(g.isRemoveBackCreateNewGF) << "no update";

  Restart(tests());
  EXPECT_EQ(EventsNamed("Override_AB_20230717"), 0);
  // The count covers both starts: 0 percent is refused without asking the random source, and the
  // second start reads the stored 0.
  EXPECT_EQ(random->floatDraws, 0);
  EXPECT_TRUE(RunState().isSpamHindrance);
}

TEST_F(ABApply, AFullSemiOverrideDrawnInAppliesTheLatestOverride) {
  auto tests = MainTests();
  tests.back()->isSemiOverride = true;
  tests.back()->percentOverride = 40;
  // A draw equal to the percentage counts as in: 40 against 40 stores 1, and the event's
  // new_version ends in v1.
  random->floats = {40.0f};
  Store("AB_20230614", 0);
  Boot(tests);
  EXPECT_EQ(engine::Prefs::GetInt("Override.20230717", -9), 1);
  EXPECT_EQ(Text(*Event("Override_AB_20230717"), "new_version"), "AB_20230717_v1");
  EXPECT_TRUE(RunState().isHaveChatPersonalities);
}

TEST_F(ABApply, APlayerOfTheActiveTestWithNoOverrideBetweenGetsOnlyTheOwnVariant) {
  auto tests = MainTests();
  // Moves the active test back to 20230614. The override dates 20230627, 20230707 and 20230717 all
  // lie after it, so no result handler runs and the update handler gets index 1.
  tests.back()->IsActive = false;
  tests.front()->IsActive = true;
  Store("AB_20230614", 1);
  Boot(tests);
  ZEV::Game& g = RunState();
  EXPECT_TRUE(g.isRemoveBackCreateNewGF);
  EXPECT_FALSE(g.isNewCreateGFUI);
  EXPECT_FALSE(g.isDelayInterChat);
  EXPECT_EQ(EventsNamed("Override_AB_20230614"), 0) << "20230614 is no override date";
}

TEST_F(ABApply, WithNoActiveTestNothingIsDrawnAndNothingOverridden) {
  auto tests = MainTests();
  tests.back()->IsActive = false;
  Store("AB_20230627", 1);
  Boot(tests);
  ZEV::Game& g = RunState();
  // Without an active test there is no date to override up to, so the stored test 20230627 only
  // gets its own update, and the later results stay out.
  EXPECT_TRUE(g.isNewCreateGFUI) << "own update with variant 1";
  EXPECT_FALSE(g.isDelayInterChat) << "no result of the own test";
  EXPECT_FALSE(g.isAdsUnlockModel);
  EXPECT_EQ(random->floatDraws, 0);
  EXPECT_FALSE(engine::Prefs::HasKey("Override.20230717"));
}

TEST_F(ABApply, TheOtherControllersHandlerSet) {
  struct Case {
    int date;
    int variant;
    bool delayInter;
    float timeDelayChat;
    int minMessages;
  };
  // The stored test is also the active one, and this controller's override dates, 20230623 and
  // 20230628, are later than both. What is checked is therefore the work of the own update handler
  // alone: index 3 of 20230612 gives a delay of 30, index 4 of 20230616 gives 60.
  for (const Case& c : {Case{20230612, 3, true, 30, 2}, Case{20230616, 4, true, 60, 2}}) {
    engine::Prefs::DeleteAll();
    // DeleteAll also removes the first-run flag that SetUp wrote. Without writing it again the
    // player would count as a new install.
    engine::Prefs::SetInt(ServicesController::SERVICE_FIRST_TIME, 0);
    Store("AB_" + std::to_string(c.date), c.variant);
    // No application exists until the first case has booted, so only later cases can go through
    // Restart.
    if (app) {
      Restart(OtherTests(c.date), Kind::Other);
    } else {
      Boot(OtherTests(c.date), Kind::Other);
    }
    ZEV::Game& g = RunState();
    EXPECT_EQ(g.isDelayInterChat, c.delayInter) << c.date;
    EXPECT_FLOAT_EQ(g.timeDelayFullAdsChat, c.timeDelayChat) << c.date;
    EXPECT_EQ(g.delayChatMinMessages, c.minMessages) << c.date;
    EXPECT_FALSE(g.isFilterNudeMode) << c.date;
    EXPECT_FALSE(g.isSeaArtOnly) << c.date;
    EXPECT_FALSE(g.isSeaArtByEcpm) << c.date;
    EXPECT_FALSE(g.isHaveRewardNewSlot) << c.date;
    EXPECT_FALSE(g.isNewCreateGFUI) << c.date;
  }
}

TEST_F(ABApply, TwoTestsOfOneDateTakePartInListOrderAndTheFirstDecidesTheOverride) {
  struct Case {
    bool firstSemi;
    bool expectPersonalities;
  };
  // Both tests have the date 20230717 and differ only in which one is a semi-override. When the
  // first in the list is one, no result of that date arrives, although its twin would override
  // without a draw. With the roles swapped the result arrives.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt(ServicesController::SERVICE_FIRST_TIME, 0);
    Store("AB_20230614", 0);
    auto tests = MainTests();
    auto twin = MakeTest(20230717, 2, true);
    twin->IsOnlyNewInstall = true;
    tests.back()->isSemiOverride = c.firstSemi;
    twin->isSemiOverride = !c.firstSemi;
    // The twin must be added after the original, because list order is what this test checks.
    tests.push_back(twin);
    if (app)
      Restart(tests);
    else
      Boot(tests);
    EXPECT_EQ(RunState().isHaveChatPersonalities, c.expectPersonalities) << c.firstSemi;
  }
}

TEST_F(ABApply, NothingStoredKeepsTheRunStateAndStillAnnouncesIt) {
  // Holding the shared pointer keeps the old object alive, so the later comparison cannot be
  // fooled by a new object at the same address.
  auto before = Pool::GetShared<ZEV::Game>();
  // A marker value: start-up sets it to 0 on this same object, so the run state is kept as an
  // object but not with all its contents.
  before->timeDelayFullAds = 9;
  // The active test draws only on a first run and nothing is stored, so the player ends up in no
  // test. The event is still raised once, but no developer entry for choosing a test is added.
  Boot(MainTests());
  EXPECT_TRUE(Logged(LogType::Error, "No AB Test"));
  EXPECT_EQ(Pool::GetShared<ZEV::Game>(), before);
  EXPECT_FLOAT_EQ(before->timeDelayFullAds, 0);
  EXPECT_EQ(counter->applied, 1);
  EXPECT_EQ(cheat->GetCheatCodeParam(ABTestControllerBase::CHEAT_AB_CONFIG), nullptr);
}

TEST_F(ABApply, TheDevelopersForcedTestWinsAndAnUnknownOneFallsBack) {
  Store("AB_20230614", 1);
  Store("AB_20230707", 0);
  struct Case {
    const char* forced;
    const char* expected;
  };
  // Two tests have stored values. Forcing 20230614 picks it with index 1, so v2. The unknown name
  // is passed over and the normal choice takes the later of the two, 20230707 with index 0, so v1.
  for (const Case& c : {Case{"AB_20230614", "AB_20230614_v2"}, Case{"AB_19990101", "AB_20230707_v1"}}) {
    if (app) {
      hub->DataSecure()->SetString(ABTestControllerBase::FORCE_SET_AB_KEY, c.forced);
      Restart(MainTests());
    } else {
      // Before the first boot there is no hub to write through, so a separate module writes the
      // key, and Save puts it where the hub will read it. Later cases use the hub that is still
      // running.
      SecurePlayerPrefsModule secure;
      secure.SetString(ABTestControllerBase::FORCE_SET_AB_KEY, c.forced);
      secure.Save();
      Boot(MainTests());
    }
    EXPECT_EQ(hub->GetServiceData()->abVersionName, c.expected) << c.forced;
  }
}

TEST_F(ABApply, AStoredIndexOutsideTheVariantsAppliesTheDefaultWithoutStopping) {
  struct Case {
    int stored;
    int defaultValue;
    bool registered;
    int applied;
  };
  // Each test has two variants, so a default of 3 becomes 3 modulo 2 = 1, while -3 ends at index
  // 0. A stored -1 comes back unchanged even from a registered test. A stored 7 would be replaced
  // by the default on reading, so the third case gets its test rejected with one ratio for two
  // variants, and 7 then reaches the apply step unchanged.
  for (const Case& c : {Case{-1, 1, true, 1}, Case{-1, -3, true, 0}, Case{7, 3, false, 1}}) {
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt(ServicesController::SERVICE_FIRST_TIME, 0);
    Store("AB_20230614", c.stored);
    auto tests = MainTests();
    tests.front()->DefaultValue = c.defaultValue;
    // A test the store rejects still applies when a value was kept for it; its reads are raw.
    if (!c.registered) tests.front()->ListRandomRatio = {1};
    // The error count below must cover this case alone, and the -1 message occurs in two cases.
    lines.clear();
    if (app)
      Restart(tests);
    else
      Boot(tests);
    const std::string variant = "AB_20230614_v" + std::to_string(c.applied + 1);
    EXPECT_EQ(hub->GetServiceData()->abVersionName, variant) << c.stored;
    EXPECT_EQ(RunState().abVersion, c.applied + 1) << c.stored;
    EXPECT_EQ(CountLogged(LogType::Error, "AB value " + std::to_string(c.stored) + " is not a variant"), 1);
    auto* entry = cheat->GetCheatCodeParam(ABTestControllerBase::CHEAT_AB_VERSION);
    ASSERT_NE(entry, nullptr);
    // The dropdown has to show the index that was applied, not the stored one, which has no entry
    // in its list.
    EXPECT_EQ(entry->dropdownParam->value, c.applied);
  }
}

TEST_F(ABApply, PickingAnotherVariantStoresItAndAppliesAFreshRunState) {
  Store("AB_20230614", 0);
  auto tests = MainTests();
  // Making the player's own test the active one leaves no override in the way, so the picked
  // variant shows directly in the flag set by its update handler.
  tests.back()->IsActive = false;
  tests.front()->IsActive = true;
  Boot(tests);
  auto first = Pool::GetShared<ZEV::Game>();
  // One field that must survive the change of run state and one that must not: only the guard is
  // copied into the new object.
  first->dictBlockSendChatServer[5] = true;
  first->accessToken = "tok";
  ASSERT_FALSE(first->isRemoveBackCreateNewGF);
  auto* entry = cheat->GetCheatCodeParam(ABTestControllerBase::CHEAT_AB_VERSION);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->dropdownParam->options, (std::vector<std::string>{"AB_20230614_v1", "AB_20230614_v2"}));
  EXPECT_EQ(entry->dropdownParam->value, 0);

  // A pick does the whole job at once: it stores index 1, registers a new run state, updates the
  // service data and raises the event a second time.
  ASSERT_TRUE(cheat->Pick(ABTestControllerBase::CHEAT_AB_VERSION, 1));
  auto second = Pool::GetShared<ZEV::Game>();
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->isRemoveBackCreateNewGF);
  EXPECT_TRUE(second->dictBlockSendChatServer[5]) << "the chat-request guard carries over";
  EXPECT_TRUE(second->accessToken.empty());
  EXPECT_EQ(engine::Prefs::GetInt("AB_20230614", -9), 1);
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "AB_20230614_v2");
  EXPECT_EQ(hub->GetServiceData()->abVersion, "2");
  EXPECT_EQ(counter->applied, 2);
  EXPECT_EQ(cheat->GetCheatCodeParam(ABTestControllerBase::CHEAT_AB_VERSION)->dropdownParam->value, 1);

  // A position outside the list is ignored.
  ASSERT_TRUE(cheat->Pick(ABTestControllerBase::CHEAT_AB_VERSION, 2));
  // The list has positions 0 and 1. Pick returns true for 2 as well, so its return value does not
  // say whether the choice was taken; the unchanged run state and count do.
  EXPECT_EQ(Pool::GetShared<ZEV::Game>(), second);
  EXPECT_EQ(counter->applied, 2);
}

TEST_F(ABApply, PickingAnotherTestForcesItForLaterRuns) {
  Store("AB_20230614", 1);
  Boot(MainTests());
  auto* entry = cheat->GetCheatCodeParam(ABTestControllerBase::CHEAT_AB_CONFIG);
  ASSERT_NE(entry, nullptr);
  // The entry lists all four tests in configuration order, inactive ones included, and its value
  // is the position of the applied test.
  EXPECT_EQ(entry->dropdownParam->options,
            (std::vector<std::string>{"AB_20230614", "AB_20230627", "AB_20230707", "AB_20230717"}));
  EXPECT_EQ(entry->dropdownParam->value, 0);
  // Position 3 is 20230717. The player has no stored value for it, so its default index 0 applies
  // and the name ends in v1.
  ASSERT_TRUE(cheat->Pick(ABTestControllerBase::CHEAT_AB_CONFIG, 3));
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "AB_20230717_v1");
  EXPECT_EQ(hub->DataSecure()->GetString(ABTestControllerBase::FORCE_SET_AB_KEY, ""), "AB_20230717");
  EXPECT_EQ(counter->applied, 2);
  // The forced name is kept in the secure store, so the next start chooses 20230717 again although
  // 20230614 has a stored value.
  Restart(MainTests());
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "AB_20230717_v1");
}

TEST_F(ABApply, ApplyingNoTestLeavesAFreshDefaultRunStateAndRaisesNothing) {
  Store("AB_20230614", 1);
  Boot(MainTests());
  // Boot has already raised the event once, so the checks compare with this count instead of 0.
  const int applied = counter->applied;
  auto before = Pool::GetShared<ZEV::Game>();
  // The new run state is registered even when there is nothing to apply, so flags from the earlier
  // test are gone. Only the event is left out.
  controller->ApplyAbTest(nullptr);
  EXPECT_NE(Pool::GetShared<ZEV::Game>(), before);
  EXPECT_FALSE(RunState().isNewCreateGFUI);
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "null");
  EXPECT_TRUE(Logged(LogType::Error, "ApplyAbTest found no AB test"));
  EXPECT_EQ(counter->applied, applied);
  // A test without variants is no test to apply either.
  hub->GetServiceData()->abVersionName = "";
  controller->ApplyAbTest(MakeTest(20230801, 0));
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "null");
  EXPECT_EQ(counter->applied, applied);
}

TEST_F(ABApply, BothControllersHoldTheirOverrideDatesAndHandlerNames) {
  // Built without a scene: the dates and handler tables must be complete once the constructor is
  // done.
  ABTestController main;
  ABTestControllerOther other;
  EXPECT_EQ(main.OverrideDates(), (std::vector<int32_t>{20230627, 20230707, 20230717}));
  EXPECT_EQ(other.OverrideDates(), (std::vector<int32_t>{20230623, 20230628}));
  // Handlers are found by a name made of a prefix and the test's date, the same text ABTestConfig
  // builds by default. A new dated test therefore needs its two entries under exactly these names.
  for (int d : {20230614, 20230627, 20230707, 20230717}) {
    EXPECT_TRUE(main.HasResultAction("ResultAb" + std::to_string(d))) << d;
    EXPECT_TRUE(main.HasUpdateAction("UpdateAb" + std::to_string(d))) << d;
    EXPECT_FALSE(other.HasResultAction("ResultAb" + std::to_string(d))) << d;
  }
  // Includes 20230623 and 20230628, the override dates, which the list built by OtherTests does
  // not contain.
  for (int d : {20230529, 20230612, 20230616, 20230623, 20230628}) {
    EXPECT_TRUE(other.HasResultAction("ResultAb" + std::to_string(d))) << d;
    EXPECT_TRUE(other.HasUpdateAction("UpdateAb" + std::to_string(d))) << d;
  }
}
