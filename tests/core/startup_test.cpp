// The start-up controller: the server override, the id chain up to the backend's start-up chain,
// the persona list at login, the stories and the first screen after loading, and the fall-back
// when analytics stays silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/API.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GirlFriendController.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core_fixture.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "engine/io/Prefs.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "services/ServicesController.h"
#include "support/TempDataDir.h"

namespace core_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using ZEV::EventController;
using ZEV::GirlFriendController;

// Drives the start-up controller frame by frame in a small scene with fake platform SDKs and
// counted backend calls. The analytics-ready event leads to the ids, one LOAD_ID_DONE and one
// login; later stages are reached by raising their events by hand, and a listener in the same
// scene records what was raised. Fakes, stored preferences and held answers must be set before
// Build, since it already runs the first frame. Counters and promises belong to the fixture, so
// they outlive a simulated restart.
class Counter : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  // The name arrives as a view, so it is copied into a string that stays valid after the event is
  // over.
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { events.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
  std::vector<std::string> events;
};

// Raises the analytics-ready event at its own start, ahead of the start-up controller's.
class EarlyReady : public ZEV::_BaseBehaviour, public ZEV::IEventStart {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void BehaviourStart() override { EventController::RaiseEvent(ZEV::EventList::Service::FIREBASE_LOADED); }
};

class StartupTest : public CoreFixture {
protected:
  // Twenty steps make one second, so Run(0.3f) is six steps.
  static constexpr float FRAME = 0.05f;

  void SetUp() override {
    CoreFixture::SetUp();
    ZEV::API::Reset();
    analytics = std::make_shared<engine::FakeAnalyticsSdk>();
    advertisingId = std::make_shared<engine::FakeAdvertisingId>();
    advertisingId->answer.id = "ad-id-1";
    engine::PlatformSdks::SetAnalytics(analytics);
    engine::PlatformSdks::SetSocial(std::make_shared<engine::FakeSocialSdk>());
    engine::PlatformSdks::SetAttribution(std::make_shared<engine::FakeAttributionSdk>());
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(advertisingId);
  }
  void TearDown() override {
    // The SDK slots and the server bases are static and outlive the fixture; without the two
    // resets below, the next test would start with this one's fakes and addresses.
    CoreFixture::TearDown();
    engine::PlatformSdks::Reset();
    ZEV::API::Reset();
  }

  // The bus with (optionally) the services hub, the start-up controller with counting backend
  // calls, the game-play group and a counter.
  void Build(bool withHub = true) {
    engine::Node* bus = Scene().CreateRoot("Bus");
    bus->AddComponent<EventController>();
    if (withHub) hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    startup = bus->AddChild("Startup")->AddComponent<GirlFriendController>();
    // The calls are given in the order login, persona load, story load. Each only counts itself
    // and returns a promise, so no backend is needed.
    startup->SetStartupCalls({[this] {
                                ++logins;
                                return engine::Promise<void>::Empty();
                              },
                              [this] {
                                ++personaLoads;
                                // The promise is read from the fixture when the load is asked for,
                                // so a test can put a pending one there first and settle it later
                                // through the same member.
                                return personaPromise;
                              },
                              [this] {
                                ++storyLoads;
                                return engine::Promise<void>::Empty();
                              }});
    bus->AddChild("GamePlay")->AddComponent<ZEV::GamePlayGroup>();
    counter = bus->AddChild("Counter")->AddComponent<Counter>();
    // Children and start-up calls are complete before this point, because the start methods run
    // from here on and may raise events at once.
    Scene().Activate();
    app->Step(FRAME);
  }
  void Run(float seconds) {
    // Adding a half rounds to the nearest step. The float quotient can land just below a whole
    // number, and a plain cast would then lose a frame.
    int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) app->Step(FRAME);
  }
  // A fresh app over the same data folder (the next run of the same install).
  void Restart() {
    // The scene goes before the app that owns it, then the static state of the bus, the
    // controllers and the pool is cleared. The data folder is left alone, which is what makes the
    // next Build a later run of the same install.
    Scene().Clear();
    app.reset();
    EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    app = std::make_unique<engine::App>();
    // Both pointed into the scene just cleared; Build sets them again.
    hub = nullptr;
    startup = nullptr;
  }
  ZEV::PlayerSecret* Player() { return ZEV::Pool::Get<ZEV::PlayerSecret>(); }

  // The folder lives as long as the fixture, so each test begins as a new install while a restart
  // inside a test still finds its stored data.
  sorrel_test::TempDataDir dir{"startup"};
  std::shared_ptr<engine::FakeAnalyticsSdk> analytics;
  std::shared_ptr<engine::FakeAdvertisingId> advertisingId;
  ZEV::ServicesController* hub = nullptr;
  GirlFriendController* startup = nullptr;
  Counter* counter = nullptr;
  // This default suits tests that do not watch the persona load; a test that settles the load
  // itself replaces it with a fresh promise.
  engine::Promise<void> personaPromise = engine::Promise<void>::Empty();
  int logins = 0;
  int personaLoads = 0;
  int storyLoads = 0;
};

TEST_F(StartupTest, AnalyticsReadyLeadsToTheIdsAndOneLoginChain) {
  Build();
  Run(0.3f);
  EXPECT_EQ(Player()->advertisingId, "ad-id-1");
  EXPECT_EQ(Player()->firebaseAnalyticID, "fake-instance");
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 1);
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(Logged("Firebase AppInstancedID: fake-instance"));
  Run(ZEV::GirlFriendController::ANALYTICS_WAIT + 1);
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 1);  // the fall-back stays quiet
}

TEST_F(StartupTest, AFailedInstanceIdRequestStoresEmptyAndGoesOn) {
  analytics->appInstanceError = "no id";
  // Both id sources fail together here: the answer carries an empty id and an error text. Start-up
  // must still reach LOAD_ID_DONE.
  advertisingId->answer = {"", "bridge failed"};
  Build();
  Run(0.3f);
  EXPECT_EQ(Player()->firebaseAnalyticID, "");
  EXPECT_EQ(Player()->advertisingId, "");
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 1);
}

TEST_F(StartupTest, WithoutAnAnalyticsModuleTheIdIsEmptyAndStartUpGoesOn) {
  Build(false);
  // The old value shows that an empty id is really written when the services hub is absent, and
  // not merely left as it was.
  Player()->firebaseAnalyticID = "stale";
  EventController::RaiseEvent(ZEV::EventList::Service::FIREBASE_LOADED);
  EXPECT_EQ(Player()->firebaseAnalyticID, "");
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 1);
  EXPECT_EQ(logins, 1);
}

TEST_F(StartupTest, SilentAnalyticsIsAwaitedFiveSecondsThenLoadIdDoneOnce) {
  // The fake holds back its readiness answer until CompleteChecks is called, so the ready event
  // does not come by itself.
  analytics->holdChecks = true;
  Build();
  // Build has already run one frame, so this reaches about 4.85 s, just short of the five-second
  // wait. The next run goes on to about 5.25 s and passes it.
  Run(ZEV::GirlFriendController::ANALYTICS_WAIT - 0.2f);
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 0);
  Run(0.4f);
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 1);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(Player()->firebaseAnalyticID, "");
  // The SDK wakes up late: its id is kept, but start-up is not run a second time.
  analytics->CompleteChecks();
  Run(0.5f);
  // The late event did reach the bus, so the unchanged counts below show that it was handled
  // without a second login, not that it never came.
  EXPECT_EQ(counter->Count(ZEV::EventList::Service::FIREBASE_LOADED), 1);
  EXPECT_EQ(Player()->firebaseAnalyticID, "fake-instance");
  EXPECT_EQ(counter->Count(GP::LOAD_ID_DONE), 1);
  EXPECT_EQ(logins, 1);
}

TEST_F(StartupTest, FirstRunGoesToCreationLaterRunsToTheStartScreen) {
  Build();
  ASSERT_TRUE(hub->IsNewInstall());
  EventController::RaiseEvent(GP::INIT_LOAD_DONE);
  EXPECT_EQ(counter->Count(GP::NEW_GIRL_FRIEND), 1);
  EXPECT_EQ(counter->Count(GP::START_SCREEN), 0);

  // The first run left its mark in the data folder, so the hub no longer reports a new install.
  // The rebuilt scene has a new counter, and its counts cover this run only.
  Restart();
  Build();
  ASSERT_FALSE(hub->IsNewInstall());
  EventController::RaiseEvent(GP::INIT_LOAD_DONE);
  EXPECT_EQ(counter->Count(GP::START_SCREEN), 1);
  EXPECT_EQ(counter->Count(GP::NEW_GIRL_FRIEND), 0);
}

TEST_F(StartupTest, StoriesLoadOnlyWithStoryMode) {
  for (int version : {0, 2}) {
    Restart();
    // The count belongs to the fixture and would otherwise carry over from the previous round.
    storyLoads = 0;
    Build();
    // Set after Build, because the restart cleared the pool, and before the event that makes the
    // controller look at it. Version 0 means no stories; 2 stands for any positive version.
    ZEV::Pool::Get<ZEV::Game>()->storyModeVer = version;
    EventController::RaiseEvent(GP::INIT_LOAD_DONE);
    EXPECT_EQ(storyLoads, version > 0 ? 1 : 0) << version;
  }
}

TEST_F(StartupTest, PersonasDisabledMarkTheListDoneAtLogin) {
  Build();
  ZEV::Pool::Get<ZEV::Game>()->isHaveChatPersonalities = false;
  EventController::RaiseEvent(GP::LOGIN_SUCCESS);
  EXPECT_TRUE(startup->isLoadCharacteristicDone);
  EXPECT_EQ(personaLoads, 0);
}

TEST_F(StartupTest, PersonasEnabledMarkTheListDoneWhenTheLoadSettlesEitherWay) {
  for (bool resolve : {true, false}) {
    Restart();
    personaLoads = 0;
    // A new unsettled promise for each round lets the test look at the flag while the load is
    // still running.
    personaPromise = engine::Promise<void>();
    Build();
    ZEV::Pool::Get<ZEV::Game>()->isHaveChatPersonalities = true;
    EventController::RaiseEvent(GP::LOGIN_SUCCESS);
    EXPECT_EQ(personaLoads, 1);
    EXPECT_FALSE(startup->isLoadCharacteristicDone);
    if (resolve) {
      personaPromise.Resolve();
    } else {
      // A failed load also marks the list as done, so whatever waits for the flag is not held up
      // by a lost connection.
      personaPromise.Reject("Lost Connection");
    }
    EXPECT_TRUE(startup->isLoadCharacteristicDone) << resolve;
  }
}

TEST_F(StartupTest, StoredServerChoiceSetsBothBases) {
  auto names = ZEV::API::LIST_SERVER_NAME();
  auto it = std::find(names.begin(), names.end(), "TEST");
  ASSERT_NE(it, names.end());
  // The preference stores a position in the server name list, so the position of "TEST" is looked
  // up and does not depend on the order of that list.
  engine::Prefs::SetInt(ZEV::API::KEY_CHEAT_SERVER, static_cast<int>(it - names.begin()));
  Build();
  EXPECT_EQ(ZEV::API::BASE(), ZEV::API::Find(ZEV::API::DICT_SERVER(), "TEST"));
  EXPECT_EQ(ZEV::API::BASE_IMAGE(), ZEV::API::Find(ZEV::API::DICT_IMAGE_SERVER(), "TEST"));
}

TEST_F(StartupTest, StoredAddressWinsOverTheServerChoice) {
  struct Case {
    std::string address;
    std::string expected;  // empty: no override
  };
  // A usable address gets the http scheme and port 3000 and becomes both bases. Blank text and
  // text that is not a host count as no address, and the stored server choice applies again.
  for (const Case& c : {Case{"192.168.1.20", "http://192.168.1.20:3000"}, Case{"   ", ""},
                        Case{"bad host/../x", ""}}) {
    Restart();
    // The bases are static and survive the restart, so an address from the previous round could
    // hide a missing fall-back.
    ZEV::API::Reset();
    // A server choice is stored in every round, so the address has something to win over and the
    // refused addresses have something to fall back to.
    engine::Prefs::SetInt(ZEV::API::KEY_CHEAT_SERVER, 1);
    engine::Prefs::SetString(ZEV::API::KEY_CHEAT_SERVER_ADDRESS, c.address);
    Build();
    if (c.expected.empty()) {
      EXPECT_EQ(ZEV::API::BASE(), ZEV::API::Find(ZEV::API::DICT_SERVER(), ZEV::API::LIST_SERVER_NAME()[1]))
          << c.address;
    } else {
      EXPECT_EQ(ZEV::API::BASE(), c.expected);
      EXPECT_EQ(ZEV::API::BASE_IMAGE(), c.expected);
    }
  }
}

TEST_F(StartupTest, AServerIndexOutsideTheListChangesNothing) {
  const std::string before = ZEV::API::BASE();
  engine::Prefs::SetInt(ZEV::API::KEY_CHEAT_SERVER, 99);
  Build();
  EXPECT_EQ(ZEV::API::BASE(), before);
}

TEST_F(StartupTest, IdsThatArriveBeforeTheStartWaitForTheServerChoice) {
  engine::Prefs::SetString(ZEV::API::KEY_CHEAT_SERVER_ADDRESS, "10.0.0.7");
  engine::Node* bus = Scene().CreateRoot("Bus");
  bus->AddComponent<EventController>();
  // This child is added ahead of the start-up controller so that its ready event comes first.
  // Build has no place for it, so the scene is put together by hand.
  bus->AddChild("Early")->AddComponent<EarlyReady>();
  startup = bus->AddChild("Startup")->AddComponent<GirlFriendController>();
  std::string baseAtLogin;
  startup->SetStartupCalls({[&] {
    ++logins;
    // The base is noted at the moment of login. Had the controller logged in straight from the
    // early event, the stored address would not have been applied yet.
    baseAtLogin = ZEV::API::BASE();
    return engine::Promise<void>::Empty();
  }, nullptr, nullptr});
  Scene().Activate();
  app->Step(FRAME);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(baseAtLogin, "http://10.0.0.7:3000");
}

}  // namespace
}  // namespace core_test
