/*
 * Runs the services hub in a small scene with fake SDKs behind it and checks what it raises on the
 * event bus, what it passes to the SDKs and what it stores. Boot makes the bus the parent of the
 * hub and of a recorder; the hub wakes when a test activates the scene or takes the first Step.
 * SDK answers travel through the main dispatcher, so a test drains it or steps the app before
 * looking at results. The fakes can hold answers back, which lets a test finish a set-up before or
 * after the bus starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Node.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/platform/DesktopAttributionSdk.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/DataServiceRef.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services_fixture.h"

using namespace ZEV;

namespace {

// Records every event after the hub, with whether the hub was its sender and whether the hub had
// started when it arrived.
class Recorder : public engine::Behaviour, public IEventListener, public IEventStart {
public:
  struct Seen {
    std::string name;
    bool fromHub;
    bool afterStart;
  };
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void BehaviourStart() override { started = true; }
  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override {
    // The flag is copied on arrival, so an entry keeps the state of that moment and not that of
    // the end of the test. The sender is compared with the pointer Boot hands over before the
    // scene wakes.
    seen.push_back({std::string(gameEvent), param.sender.Get<ServicesController>() == hub, started});
  }
  bool Saw(const std::string& name) const {
    for (auto& s : seen)
      if (s.name == name) return true;
    return false;
  }
  ServicesController* hub = nullptr;
  bool started = false;
  std::vector<Seen> seen;
};

class HubTest : public services_test::ServicesFixture {
public:
  // The config is set after the component is added but before the scene wakes, so the hub's
  // start-up already finds it. A null cfg leaves the hub's own config untouched.
  void Boot(std::shared_ptr<ServicesConfig> cfg = nullptr) {
    app = std::make_unique<engine::App>();
    engine::Node* bus = app->GetScene().CreateRoot("Bus");
    bus->AddComponent<EventController>();
    hub = bus->AddChild("Services")->AddComponent<ServicesController>();
    if (cfg) hub->config = cfg;
    recorder = bus->AddChild("Recorder")->AddComponent<Recorder>();
    recorder->hub = hub;
  }
  // Ends a run inside one test. The app goes first, while the statics its components may still use
  // exist; the bus, controllers and pool are then emptied so that the next Boot builds new
  // objects. Stored preferences are left alone.
  void Shutdown() {
    app.reset();
    ZEV::EventController::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
  }
  void TearDown() override {
    app.reset();
    ServicesFixture::TearDown();
  }
  // The flag and token decide where an event goes: "ignored_one" is kept from the analytics SDK,
  // and "chat_gf" alone has an attribution token.
  std::shared_ptr<ServicesConfig> ConfigWithMilestones() {
    auto cfg = std::make_shared<ServicesConfig>();
    cfg->adjustEventConfig = std::make_shared<AdjustAnalyticEventConfig>();
    for (std::string name : {"rev_inter_10", "rev_inter_n_reward_10", "rev_all_ad_1_cent", "chat_gf", "ignored_one"}) {
      AdjustAnalyticEventConfig::Param p;
      p.gameEvent = name;
      p.android.isPushEventFirebase = name != "ignored_one";
      p.android.adjustEventId = name == "chat_gf" ? "tokchat" : "";
      cfg->adjustEventConfig->listData.push_back(p);
    }
    return cfg;
  }
  // Searches from the back, so the newest event of that name wins. The pointer leads into the
  // fake's own list; fetch it again after another push.
  const engine::FakeAnalyticsSdk::Event* LastEvent(const std::string& name) const {
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  // A missing parameter gives -999, which makes the comparison fail instead of dereferencing null.
  // A parameter of another type makes std::get throw.
  static int64_t IntParam(const engine::FakeAnalyticsSdk::Event& e, const std::string& name) {
    auto* p = engine::FakeAnalyticsSdk::FindParam(e, name);
    return p ? std::get<int64_t>(p->value) : -999;
  }

  std::unique_ptr<engine::App> app;
  ServicesController* hub = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(HubTest, QueuedServiceEventsArriveAtStartInCompletionOrderWithTheHubAsSender) {
  analytics->holdChecks = true;
  social->holdInit = true;
  Boot();
  app->GetScene().Activate();  // awake: the set-ups start
  ASSERT_EQ(social->initCalls, 1);
  ASSERT_EQ(analytics->checkCalls, 1);
  // Both set-ups finish before the bus has started anything.
  social->CompleteInit();
  engine::Dispatcher::Main().Drain();  // the SDK answers; the social set-up posts its own completion
  engine::Dispatcher::Main().Drain();
  analytics->CompleteChecks();
  engine::Dispatcher::Main().Drain();
  // The set-up is done but the bus has not started, so its event must still be waiting. The Step
  // below starts the bus and lets the queue out.
  EXPECT_FALSE(recorder->Saw("Service.FIREBASE_LOADED"));
  app->Step(0.1f);
  std::vector<std::string> order;
  for (auto& s : recorder->seen) {
    // The ticker and the server time may raise their own events in the same step; they are no part
    // of the completion order.
    if (s.name.rfind("Service.", 0) != 0 || s.name == "Service.COUNT_ONE_SEC" || s.name == "Service.UPDATE_TIME_SERVER") continue;
    order.push_back(s.name);
    EXPECT_TRUE(s.fromHub) << s.name;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Service.FACEBOOK_LOADED", "Service.FIREBASE_LOADED"}));
}

TEST_F(HubTest, AnEventCompletedAfterStartIsRaisedAtOnce) {
  analytics->holdChecks = true;
  Boot();
  app->Step(0.1f);
  ASSERT_FALSE(recorder->Saw("Service.FIREBASE_LOADED"));
  analytics->CompleteChecks();
  app->Step(0.1f);
  ASSERT_TRUE(recorder->Saw("Service.FIREBASE_LOADED"));
  for (auto& s : recorder->seen)
    if (s.name == "Service.FIREBASE_LOADED") {
      EXPECT_TRUE(s.fromHub && s.afterStart);
    }
}

TEST_F(HubTest, TickerRaisesCountOneSecEveryRealSecondFromTheHub) {
  Boot();
  // 25 steps of 0.1 s make 2.5 s: ticks fall at about 1 s and 2 s, and the spare half second keeps
  // float rounding from changing the count.
  for (int i = 0; i < 25; ++i) app->Step(0.1f);
  int ticks = 0;
  for (auto& s : recorder->seen)
    if (s.name == ServicesController::COUNT_ONE_SEC) {
      ++ticks;
      EXPECT_TRUE(s.fromHub);
    }
  EXPECT_EQ(ticks, 2);
}

TEST_F(HubTest, CoreServicesBindOnceEvenWhenAskedBeforeAwake) {
  Boot();
  // Asking before the scene wakes forces the binding early. Waking must then keep that instance,
  // or data written through the early pointer would be split from the hub's.
  IDataService* early = hub->DataSecure();
  ASSERT_NE(early, nullptr);
  app->Step(0.1f);
  EXPECT_EQ(hub->DataSecure(), early);
  EXPECT_EQ(Pool::Get<ServiceData>(), hub->GetServiceData());
}

TEST_F(HubTest, FirstRunFlagHoldsAcrossTwoRunsWithoutAnExplicitSave) {
  Boot();
  app->Step(0.1f);
  EXPECT_TRUE(hub->IsNewInstall());
  // The test makes no save call, so the second run can answer false only if the first run itself
  // got the flag to disk.
  Shutdown();
  engine::Prefs::Reload();  // a second run reads what reached the disk
  Boot();
  app->Step(0.1f);
  EXPECT_FALSE(hub->IsNewInstall());
}

TEST_F(HubTest, FirstChatPushCarriesTheCommonParameters) {
  Boot(ConfigWithMilestones());
  app->Step(0.1f);
  hub->PushEvent("chat_gf", 1, EventParams{});
  const auto* e = LastEvent("chat_gf");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(IntParam(*e, "count"), 1);
  EXPECT_EQ(IntParam(*e, "Dx"), 1);
  EXPECT_EQ(IntParam(*e, "Dy"), 1);
  EXPECT_DOUBLE_EQ(std::get<double>(engine::FakeAnalyticsSdk::FindParam(*e, "cumulative_revenue")->value), 0.0);
  // The parameter is absent altogether, not sent with an empty value.
  EXPECT_EQ(engine::FakeAnalyticsSdk::FindParam(*e, "position"), nullptr);
  ASSERT_FALSE(attribution->events.empty());
  EXPECT_EQ(attribution->events.back().token, "tokchat");
  ASSERT_FALSE(social->events.empty());
  EXPECT_EQ(social->events.back().name, "chat_gf");
}

TEST_F(HubTest, TenthInterstitialViewFiresBothMilestoneEvents) {
  Boot(ConfigWithMilestones());
  app->Step(0.1f);
  // Nine views stay just under the limit, which would expose a milestone that fires one too early.
  // The milestone has a count of its own, 1, next to the 10 of "show_full_ad".
  for (int i = 0; i < 9; ++i) hub->PushEvent("show_full_ad", 1, EventParams{});
  EXPECT_EQ(LastEvent("rev_inter_10"), nullptr);
  hub->PushEvent("show_full_ad", 1, EventParams{});
  ASSERT_NE(LastEvent("rev_inter_10"), nullptr);
  ASSERT_NE(LastEvent("rev_inter_n_reward_10"), nullptr);
  EXPECT_EQ(IntParam(*LastEvent("rev_inter_10"), "count"), 1);
  EXPECT_EQ(hub->GetEventCount("show_full_ad"), 10);
}

TEST_F(HubTest, IgnoredEventsNeverReachTheAnalyticsSdk) {
  analytics->holdChecks = true;
  Boot(ConfigWithMilestones());
  app->Step(0.1f);
  // The checks are held, so these pushes have to wait; the flush must keep their order and leave
  // out the one in the middle.
  hub->PushEvent("first", 1, EventParams{});
  hub->PushEvent("ignored_one", 1, EventParams{});
  hub->PushEvent("second", 1, EventParams{});
  EXPECT_TRUE(analytics->events.empty());
  analytics->CompleteChecks();
  app->Step(0.1f);  // the answer, then "Service.FIREBASE_LOADED" flushes
  std::vector<std::string> names;
  for (auto& e : analytics->events) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HubTest, AbReportParsesTheVariantNumberOrFallsBackToOne) {
  EXPECT_EQ(ServicesController::AbVersionNumber("AB_20230712_v83"), 83);
  EXPECT_EQ(ServicesController::AbVersionNumber("AB_20230712"), 1);
  EXPECT_EQ(ServicesController::AbVersionNumber("AB_20230712_vx"), 1);
  // The major number times 1000 plus the minor: "14.2.1" gives 14 * 1000 + 2 = 14002 and the last
  // part is dropped. A part that is absent or not a number counts as 0, so "x.3" gives 3.
  EXPECT_EQ(ServicesController::GetIntDeviceVerion("14.2.1"), 14002);
  EXPECT_EQ(ServicesController::GetIntDeviceVerion("14"), 14000);
  EXPECT_EQ(ServicesController::GetIntDeviceVerion("x.3"), 3);
}

TEST_F(HubTest, PauseSavesTheServicesRecordAndResumeDoesNot) {
  Boot();
  app->Step(0.1f);
  hub->SetRevAllAd(0.5f);
  // False means resume. The key still reads as the empty default afterwards, so nothing has been
  // written.
  hub->BehaviourPauseApp(false);
  EXPECT_EQ(hub->DataSecure()->GetString(ServicesController::SERVICE_DATA_KEY, ""), "");
  hub->BehaviourPauseApp(true);
  EXPECT_NE(hub->DataSecure()->GetString(ServicesController::SERVICE_DATA_KEY, "").find("\"revTotalAd\":0.5"),
            std::string::npos);
}

TEST_F(HubTest, DesktopStandInsWriteOneJsonLinePerEvent) {
  engine::PlatformSdks::Reset();  // the desktop stand-ins
  Boot(ConfigWithMilestones());
  for (int i = 0; i < 3; ++i) app->Step(0.1f);
  hub->PushEvent("chat_gf", 1, EventParams{});
  std::ifstream in(dir.Path() / "analytics" / engine::DesktopAnalyticsSdk::FILE_NAME);
  std::string line, last;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    last = line;
    // A line has to parse by itself, so an event spread over several lines would fail here.
    ASSERT_TRUE(engine::Json::Parse(line).has_value()) << line;
  }
  EXPECT_GE(lines, 1);
  auto node = engine::Json::Parse(last);
  EXPECT_EQ((*node)["name"], "chat_gf");
  EXPECT_EQ((*node)["params"]["count"], 1);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "analytics" / engine::DesktopSocialSdk::FILE_NAME));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "analytics" / engine::DesktopAttributionSdk::FILE_NAME));
}

}  // namespace
