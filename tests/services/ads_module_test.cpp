// The advert service over the scripted advert SDK: what reaches a caller, when, and what the SDK
// is asked; the revenue a paid impression reports.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "services/AdsConfig.h"
#include "services/ApplovinModule.h"
#include "services_fixture.h"

using namespace ZEV;
using Kind = engine::FakeAdMediationSdk::Kind;

namespace {

// What one callback received, in order.
struct Results {
  std::vector<AdsEventArgs> got;
  // The callback keeps a raw pointer to this object, so a Results must stay where it is until the
  // last pump that could deliver to it.
  IAdsService::ResultCallback Callback() {
    return [this](const AdsEventArgs& r) { got.push_back(r); };
  }
};

// Compares all four fields, message included, so two failures that differ only in their text do
// not count as the same outcome.
bool Same(const AdsEventArgs& a, const AdsEventArgs& b) {
  return a.isSuccess == b.isSuccess && a.isSkip == b.isSkip && a.isHide == b.isHide && a.message == b.message;
}

class AdsModuleTest : public services_test::ServicesFixture {
public:
  void SetUp() override {
    ServicesFixture::SetUp();
    app = std::make_unique<engine::App>();  // marks the main thread
    // The main dispatcher is shared by the whole process. Draining it here runs off tasks left by
    // an earlier test before they can mix with the pumps of this one.
    engine::Dispatcher::Main().Drain();
    config = std::make_shared<AdsConfig>();
    config->android = {"sdk-key", "inter-1", "banner-1", "reward-1"};
    // The ids differ from the android set in every field, so a module that read the wrong platform
    // would fail the id checks below.
    config->ios = {"ios-key", "ios-inter", "ios-banner", "ios-reward"};
  }
  void TearDown() override {
    // The module goes first, while the app and the fake SDK are still in place. The config is a
    // fixture member and lives longer still, which matters because Init was handed only a raw
    // pointer to it.
    module.reset();
    app.reset();
    ServicesFixture::TearDown();
  }
  // The module started over the fake SDK and pumped until its start completed.
  void Start(bool autoReload = true) {
    // A test may call this more than once. The assignment destroys the previous module before the
    // new one is initialised, but the fake SDK and the recording vectors carry on, so their counts
    // add up over all starts of a test.
    module = std::make_unique<ApplovinModule>(true);
    module->Init(config.get(), nullptr, true, autoReload, [this](bool ok) { afterInit.push_back(ok); },
                 [this](const std::string& name, float value, EventParams params) {
                   pushes.push_back({name, value, std::move(params)});
                 });
    module->onAdRevenueAction = [this](AdsEnum kind, float revenue) { revenues.emplace_back(kind, revenue); };
    Pump();
  }
  // A task posted during a drain waits for the next one, so an SDK event from another thread needs
  // two passes: one to update the module, one to run the caller's callback. The default of three
  // leaves room for both.
  static void Pump(int times = 3) {
    for (int i = 0; i < times; ++i) engine::Dispatcher::Main().Drain();
  }

  struct Push {
    std::string name;
    float value;
    EventParams params;
  };
  std::unique_ptr<engine::App> app;
  std::shared_ptr<AdsConfig> config;
  std::unique_ptr<ApplovinModule> module;
  // One entry for each completed start, not cleared between starts. A module that never starts
  // adds nothing.
  std::vector<bool> afterInit;
  std::vector<Push> pushes;
  std::vector<std::pair<AdsEnum, float>> revenues;
};

TEST_F(AdsModuleTest, SafeInvokePostsTheCallbackAsItWasAndTestsItWhenTheTaskRuns) {
  int calls = 0;
  // Success adds 1, a failure would add 100 and the plain callback below adds 10. The final 11
  // therefore means that the two real callbacks ran once each and no failure was delivered.
  IAdsService::ResultCallback slot = [&](const AdsEventArgs& r) { calls += r.isSuccess ? 1 : 100; };
  // SafeInvoke posts a copy and returns an empty callback, so assigning the result back fires the
  // slot and clears it in one step. A second use of the slot then has nothing to call.
  slot = AdsStateData::SafeInvoke(slot, AdsEventArgs::DONE);
  EXPECT_FALSE(slot);  // cleared for the caller
  EXPECT_EQ(calls, 0);
  AdsStateData::SafeInvoke(nullptr, AdsEventArgs::FAIL);  // a null callback is simply not called
  std::function<void()> plain = [&] { calls += 10; };
  EXPECT_FALSE(AdsStateData::SafeInvoke(plain));
  plain = nullptr;  // the posted copy still runs
  Pump(1);
  EXPECT_EQ(calls, 11);
}

TEST_F(AdsModuleTest, StartsOnlyWithAnAppIdAndCompletesOnce) {
  Start();
  EXPECT_EQ(ads->sdkKey, "sdk-key");
  EXPECT_EQ(ads->initCalls, 1);
  EXPECT_TRUE(module->IsInit());
  EXPECT_EQ(ads->hasUserConsent, true);
  ads->AnswerInit();  // another party's initialisation answered later
  Pump();
  // Still one entry: the second answer from the SDK must not complete the start again.
  EXPECT_EQ(afterInit, (std::vector<bool>{true}));

  config->android.appID = "  ";
  Start();
  EXPECT_EQ(ads->initCalls, 1);  // blank after trimming: never started
  EXPECT_FALSE(module->IsInit());
  Results r;
  module->Load(AdsEnum::INTERSTITIAL, r.Callback());
  module->Show(AdsEnum::REWARD, r.Callback());
  Pump();
  // Both requests are answered although the SDK was never started, so no caller is left waiting
  // for a module without an app id.
  ASSERT_EQ(r.got.size(), 2u);
  EXPECT_TRUE(Same(r.got[0], AdsEventArgs::FAIL) && Same(r.got[1], AdsEventArgs::FAIL));
  // A started module reports a banner as loaded even when offline, so it is the missing start that
  // makes this false.
  EXPECT_FALSE(module->IsLoaded(AdsEnum::BANNER_TOP));
}

TEST_F(AdsModuleTest, PaddedIdsWorkAsIfTrimmedAndTheVerbosePreferenceIsPassedOn) {
  config->android = {" sdk-key\t", " inter-1 ", "banner-1 ", "\nreward-1"};
  engine::Prefs::SetInt(ApplovinModule::APPLOVIN_VERBOSE_LOGGING, 1);
  Start();
  EXPECT_EQ(ads->sdkKey, "sdk-key");
  EXPECT_TRUE(ads->verbose);
  EXPECT_EQ(config->android.interstitialID, "inter-1");  // stored back
  module->Load(AdsEnum::INTERSTITIAL, nullptr);
  module->Load(AdsEnum::REWARD, nullptr);
  // The fake indexes its loads by kind, 0 for interstitial and 1 for rewarded, and each entry
  // lists the unit ids asked for in order.
  EXPECT_EQ(ads->loads[0], (std::vector<std::string>{"inter-1"}));
  EXPECT_EQ(ads->loads[1], (std::vector<std::string>{"reward-1"}));
  EXPECT_EQ(module->GetInfo(AdsEnum::BANNER_BOTTOM), "banner-1");
  // A value that matches no advert kind gets the general name in place of a unit id.
  EXPECT_EQ(module->GetInfo(static_cast<AdsEnum>(9)), "ApplovinAds");
}

TEST_F(AdsModuleTest, NoCallbackRunsBeforeThePumpEvenWhenTheSdkAnswersInsideTheCall) {
  // With Direct delivery the load has already finished when Load returns. Running the callback
  // there would re-enter the caller in the middle of its own call, which is why it has to go
  // through the dispatcher.
  ads->delivery = engine::FakeAdMediationSdk::Delivery::Direct;
  Start();
  Results r;
  module->Load(AdsEnum::INTERSTITIAL, r.Callback());
  EXPECT_TRUE(module->FullAdsState().isLoaded);  // the state follows the event at once
  EXPECT_TRUE(r.got.empty());
  Pump(1);
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_TRUE(Same(r.got[0], AdsEventArgs::DONE));
}

TEST_F(AdsModuleTest, LoadsAnswerTheLatestCallerAndReadyAdvertsAsSpecifiedPerKind) {
  // Loads stay pending until FinishLoad, which gives the second request time to arrive while the
  // first is still running.
  ads->answerLoads = false;
  Start();
  Results first, second, again, rewardWhileReady;
  module->Load(AdsEnum::INTERSTITIAL, first.Callback());
  module->Load(AdsEnum::INTERSTITIAL, second.Callback());
  EXPECT_EQ(ads->loads[0].size(), 1u);  // one load in flight
  ads->FinishLoad(Kind::Interstitial);
  Pump();
  // The second request replaced the stored callback. The first caller gets no answer at all, not
  // even a failure.
  EXPECT_TRUE(first.got.empty());
  ASSERT_EQ(second.got.size(), 1u);
  EXPECT_TRUE(Same(second.got[0], AdsEventArgs::DONE));

  module->Load(AdsEnum::INTERSTITIAL, again.Callback());  // ready: DONE without asking the SDK
  ads->SetReady(Kind::Rewarded, "reward-1");
  module->Load(AdsEnum::REWARD, rewardWhileReady.Callback());  // ready: nothing at all
  Pump();
  ASSERT_EQ(again.got.size(), 1u);
  EXPECT_TRUE(Same(again.got[0], AdsEventArgs::DONE));
  EXPECT_TRUE(rewardWhileReady.got.empty());
  // Still the single load from the start: a ready interstitial is answered by the module itself.
  EXPECT_EQ(ads->loads[0].size(), 1u);
  EXPECT_TRUE(ads->loads[1].empty());
}

TEST_F(AdsModuleTest, ShowOutcomesPerKind) {
  enum class Act { Complete, Skip, FailDisplay };
  struct Case {
    const char* name;
    Kind kind;
    Act act;
    // Refers to one of the AdsEventArgs constants, which outlive the table, so nothing is copied.
    const AdsEventArgs& expected;
    // Whether the module asks for the next advert by itself after the show. An interstitial that
    // fails to display is replaced, a rewarded advert that fails is not.
    bool reloads;
  } cases[] = {
      {"reward watched, then closed", Kind::Rewarded, Act::Complete, AdsEventArgs::DONE_NO_SKIP, true},
      {"reward closed early", Kind::Rewarded, Act::Skip, AdsEventArgs::HIDE, true},
      {"reward fails to show", Kind::Rewarded, Act::FailDisplay, AdsEventArgs::FAIL, false},
      {"interstitial closed", Kind::Interstitial, Act::Complete, AdsEventArgs::DONE, true},
      {"interstitial fails to show", Kind::Interstitial, Act::FailDisplay, AdsEventArgs::FAIL, true},
  };
  for (const Case& c : cases) {
    Start();
    const bool reward = c.kind == Kind::Rewarded;
    const std::string id = reward ? "reward-1" : "inter-1";
    ads->SetReady(c.kind, id);
    // The fake SDK is shared by all rounds and its load lists keep growing, so a reload can only
    // be seen by comparing with the size just before the show.
    const size_t loadsBefore = ads->loads[reward ? 1 : 0].size();
    Results r;
    module->Show(reward ? AdsEnum::REWARD : AdsEnum::INTERSTITIAL, r.Callback());
    // Complete, Skip and FailDisplay act on an advert that is on screen, so the round stops here
    // if none was shown.
    ASSERT_TRUE(ads->showing) << c.name;
    if (c.act == Act::Complete) ads->Complete();
    if (c.act == Act::Skip) ads->Skip();
    if (c.act == Act::FailDisplay) ads->FailDisplay(engine::AdErrorCode::Unspecified);
    Pump();
    ASSERT_EQ(r.got.size(), 1u) << c.name;
    EXPECT_TRUE(Same(r.got[0], c.expected)) << c.name;
    EXPECT_EQ(ads->loads[reward ? 1 : 0].size() > loadsBefore, c.reloads) << c.name;
  }
}

TEST_F(AdsModuleTest, ShowsOfWhatIsNotReadyFailAtOnceAndOfflineCountsAsNotReady) {
  Start();
  ads->SetReady(Kind::Interstitial, "inter-1");
  ads->SetReady(Kind::Rewarded, "reward-1");
  EXPECT_TRUE(module->IsLoaded(AdsEnum::INTERSTITIAL) && module->IsLoaded(AdsEnum::REWARD));
  // Both adverts remain ready in the SDK. Only the connection is taken away, and that alone turns
  // IsLoaded to false for the two full-screen kinds.
  ads->reachable = false;
  EXPECT_FALSE(module->IsLoaded(AdsEnum::INTERSTITIAL) || module->IsLoaded(AdsEnum::REWARD));
  EXPECT_TRUE(module->IsLoaded(AdsEnum::BANNER_TOP));
  Results inter, reward;
  module->Show(AdsEnum::INTERSTITIAL, inter.Callback());
  module->Show(AdsEnum::REWARD, reward.Callback());
  Pump();
  // The module refuses by itself and the SDK is never asked to show anything. The two kinds refuse
  // with different results, FAIL for the interstitial and FAIL_NOT_LOADED for the reward.
  EXPECT_TRUE(ads->shows[0].empty() && ads->shows[1].empty());
  ASSERT_EQ(inter.got.size(), 1u);
  ASSERT_EQ(reward.got.size(), 1u);
  EXPECT_TRUE(Same(inter.got[0], AdsEventArgs::FAIL));
  EXPECT_TRUE(Same(reward.got[0], AdsEventArgs::FAIL_NOT_LOADED));
}

TEST_F(AdsModuleTest, FourLoadFailuresGiveThreeImmediateReloads) {
  Start();
  // The caller's load uses the first failure and reloads 1, 2 and 3 use the rest. The count then
  // stands at 3 and no further reload follows, which gives four loads in all.
  for (int i = 0; i < 4; ++i) ads->scriptedLoads[0].push_back(engine::AdErrorCode::NoFill);
  Results r;
  module->Load(AdsEnum::INTERSTITIAL, r.Callback());
  Pump(10);
  EXPECT_EQ(ads->loads[0].size(), 4u);
  EXPECT_EQ(module->LoadFullAdCount(), 3);
  ASSERT_EQ(r.got.size(), 1u);  // the reloads have no caller
  EXPECT_TRUE(Same(r.got[0], AdsEventArgs::FAIL));
  ads->scriptedLoads[0].push_back(engine::AdErrorCode::NoFill);
  module->Load(AdsEnum::INTERSTITIAL, nullptr);  // a later failure only reports
  Pump(10);
  // One more load, from 4 to 5: with the reloads used up, a failed request by a caller does not
  // start a new series.
  EXPECT_EQ(ads->loads[0].size(), 5u);
  // Failures of the interstitial do not use up the reloads of the rewarded advert, which has its
  // own count.
  EXPECT_EQ(module->LoadRewardCount(), 0);
}

TEST_F(AdsModuleTest, BannerLoadCreatesItWhiteAndAdaptiveAndAnswersAtOnce) {
  Start();
  Results r, noId;
  module->Load(AdsEnum::BANNER_BOTTOM, r.Callback());
  module->Show(AdsEnum::BANNER_BOTTOM, nullptr);
  // Top and bottom banners share one unit id, so hiding the top one acts on the banner that was
  // created at the bottom.
  module->Hide(AdsEnum::BANNER_TOP);
  ASSERT_EQ(ads->bannersCreated.size(), 1u);
  EXPECT_EQ(ads->bannersCreated[0].position, engine::BannerPosition::BottomCenter);
  EXPECT_EQ(ads->bannerExtras[0], (std::pair<std::string, std::string>{"adaptive_banner", "true"}));
  EXPECT_EQ(ads->bannerColor, engine::Color::White());
  EXPECT_EQ(ads->bannersShown, (std::vector<std::string>{"banner-1"}));
  EXPECT_EQ(ads->bannersHidden, (std::vector<std::string>{"banner-1"}));
  config->android.bannerID = "";
  Start();
  module->Load(AdsEnum::BANNER_TOP, noId.Callback());
  Pump();
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_TRUE(Same(r.got[0], AdsEventArgs::DONE));
  ASSERT_EQ(noId.got.size(), 1u);
  EXPECT_TRUE(Same(noId.got[0], AdsEventArgs::FAIL_NO_ID));
  ads->density = 2.5f;
  // The height grows with the screen density: 50 times 2.5 gives 125.
  EXPECT_FLOAT_EQ(module->GetBannerHeight(), 125);
}

TEST_F(AdsModuleTest, APaidImpressionReachesTheSinkThreePushesAndAttribution) {
  Start();
  engine::AdInfo info{"", "REWARDED", "NetA", "chat", 0.012};
  ads->PayRevenue(Kind::Rewarded, "reward-1", info);
  // An id that is not in the config is still reported. It counts as BANNER_BOTTOM and its first
  // push carries the bare name "rev".
  ads->PayRevenue(Kind::Interstitial, "someone-else", info);
  Pump();
  ASSERT_EQ(revenues.size(), 2u);
  EXPECT_EQ(revenues[0].first, AdsEnum::REWARD);
  EXPECT_FLOAT_EQ(revenues[0].second, 0.012f);
  EXPECT_EQ(revenues[1].first, AdsEnum::BANNER_BOTTOM);
  // Three pushes for each of the two impressions, so index 3 is the first push of the second one.
  ASSERT_EQ(pushes.size(), 6u);
  EXPECT_EQ(pushes[0].name, "rev_reward_ad");
  EXPECT_EQ(pushes[1].name, "rev_all_ad");
  EXPECT_EQ(pushes[2].name, "ad_impression");
  EXPECT_EQ(pushes[3].name, "rev");
  EXPECT_FLOAT_EQ(pushes[0].value, 0.012f);
  EXPECT_EQ(std::get<std::string>(*pushes[0].params.Find("ad_unit_id")), "reward-1");
  // The parameter keeps the full double, while the pushed value and the sink receive a float. The
  // checks compare each in its own precision.
  EXPECT_DOUBLE_EQ(std::get<double>(*pushes[0].params.Find("revenue")), 0.012);
  EXPECT_EQ(std::get<std::string>(*pushes[1].params.Find("ad_type")), "rev_reward_ad");
  EXPECT_EQ(std::get<std::string>(*pushes[2].params.Find("ad_platform")), "AppLovin");
  EXPECT_EQ(std::get<std::string>(*pushes[2].params.Find("ad_format")), "REWARDED");
  EXPECT_EQ(std::get<std::string>(*pushes[2].params.Find("currency")), "USD");
  ASSERT_EQ(attribution->adRevenues.size(), 2u);
  EXPECT_EQ(attribution->adRevenues[0].source, "applovin_max_sdk");
  EXPECT_EQ(attribution->adRevenues[0].adUnit, "reward-1");
  EXPECT_EQ(attribution->adRevenues[0].network, "NetA");
  EXPECT_EQ(attribution->adRevenues[0].placement, "chat");
}

TEST_F(AdsModuleTest, EventsFromAnotherThreadAreHandledOnTheMainThread) {
  ads->delivery = engine::FakeAdMediationSdk::Delivery::Worker;
  Start();
  ASSERT_TRUE(module->IsInit());
  Results r;
  module->Load(AdsEnum::REWARD, r.Callback());
  EXPECT_FALSE(module->RewardAdsState().isLoaded);  // the worker's event waits for the main thread
  Pump(1);
  EXPECT_TRUE(module->RewardAdsState().isLoaded);
  EXPECT_TRUE(r.got.empty());
  Pump(1);
  ASSERT_EQ(r.got.size(), 1u);
  engine::AdInfo info{"", "REWARDED", "NetA", "", 0.01};
  ads->PayRevenue(Kind::Rewarded, "reward-1", info);
  EXPECT_TRUE(revenues.empty());
  // The revenue sink is called while the event itself is handled, so one pass is enough where a
  // load callback needs two.
  Pump(1);
  EXPECT_EQ(revenues.size(), 1u);
}

TEST_F(AdsModuleTest, AnEventAfterTheModuleIsGoneIsDropped) {
  ads->delivery = engine::FakeAdMediationSdk::Delivery::Worker;
  Start();
  Results r;
  module->Load(AdsEnum::REWARD, r.Callback());
  module.reset();  // its posted handler must not run
  Pump();
  EXPECT_TRUE(r.got.empty());
  // This event is raised when the module no longer exists. Nothing may reach the revenue sink,
  // which captured the fixture and would record it.
  ads->PayRevenue(Kind::Rewarded, "reward-1", {});
  Pump();
  EXPECT_TRUE(revenues.empty());
}

}  // namespace
