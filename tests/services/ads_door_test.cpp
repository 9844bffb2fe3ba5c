// The hub's advert door on the stepped clock, over the real advert service and the scripted SDK:
// the start of the adverts, the interstitial cool-down, rewarded outcomes, switches, view events,
// revenue and the banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/IEventListener.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "engine/kernel/Node.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "services/AdsMock.h"
#include "services/DataServiceRef.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services_fixture.h"

using namespace ZEV;
using Kind = engine::FakeAdMediationSdk::Kind;

namespace {

// Keeps the names of the events the bus delivers, so tests can check that the start of the adverts
// and the banner load are each announced once.
class Events : public engine::Behaviour, public IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override { seen.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(seen.begin(), seen.end(), name)); }
  std::vector<std::string> seen;
};

// Counts of each callback a door call received.
struct Calls {
  // The callbacks capture this object by address, so it must live until the frames that deliver
  // them have been stepped.
  int close = 0, skip = 0, hide = 0, canShow = 0, cantShow = 0;
  ServicesController::Action Close() { return [this] { ++close; }; }
  ServicesController::Action Skip() { return [this] { ++skip; }; }
  ServicesController::Action Hide() { return [this] { ++hide; }; }
  ServicesController::Action CanShow() { return [this] { ++canShow; }; }
  ServicesController::Action CantShow() { return [this] { ++cantShow; }; }
  // Zero here proves that a call left its caller without any answer.
  int Total() const { return close + skip + hide + canShow + cantShow; }
};

class AdsDoorTest : public services_test::ServicesFixture {
public:
  static constexpr float FRAME = 0.1f;

  // Called by each test rather than from SetUp, so a test can first set what the SDK and the
  // device will answer.
  void Boot(bool isEditor = false) {
    app = std::make_unique<engine::App>();
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    tweens = std::make_unique<engine::TweenSystem>(*app);
    engine::Node* bus = app->GetScene().CreateRoot("Bus");
    bus->AddComponent<EventController>();
    hub = bus->AddChild("Services")->AddComponent<ServicesController>();
    auto cfg = std::make_shared<ServicesConfig>();
    cfg->isEditor = isEditor;
    cfg->ApplovinConfig = std::make_shared<AdsConfig>();
    cfg->ApplovinConfig->android = {"key", "inter-1", "banner-1", "reward-1"};
    // Set before the first step, like the banner position below, because the adverts start during
    // the steps at the end of this method.
    hub->config = cfg;
    hub->bannerPos = AdsEnum::BANNER_BOTTOM;
    events = bus->AddChild("Events")->AddComponent<Events>();
    engine::ui::Canvas* toasts = engine::ui::CreateCanvas(app->GetScene(), "Toasts", 70);
    // The group and the notification are needed by the door's message for a rewarded advert that
    // is not ready.
    toasts->GetNode()->AddComponent<ToastGroup>();
    ToastNotify::Create(toasts->GetNode());
    // Two steps of three frames put the clock at 0.6 seconds when a test begins. Tests that count
    // seconds from the start include them.
    Step();
    Step();
  }
  void TearDown() override {
    // The app is missing when a test never called Boot, hence the check. The order is scene,
    // tweens, UI, then the app they were built on.
    if (app) app->GetScene().Clear();
    tweens.reset();
    ui.reset();
    app.reset();
    ServicesFixture::TearDown();
  }
  // Three frames by default: an SDK event and the callback it posts take a frame each.
  void Step(float seconds = 3 * FRAME) {
    // The small slack keeps float rounding from adding a frame: for 0.3 seconds the loop runs at
    // 0, 0.1 and 0.2, then stops even if the sum lands just under 0.3.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) app->Step(FRAME);
  }
  // A ready advert of the kind, shown by the door call, then finished by the SDK as given.
  void ReadyBoth() {
    // Only marks both kinds ready. Showing and finishing an advert is the work of the two Watch
    // helpers below.
    ads->SetReady(Kind::Interstitial, "inter-1");
    ads->SetReady(Kind::Rewarded, "reward-1");
  }
  // Counts what reached the analytics SDK under exactly this name, which is separate from the
  // hub's own stored event counts.
  int Pushed(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const auto& e) { return e.name == name; }));
  }
  void WatchInterstitial(Calls& calls) {
    // The advert must be ready before the door is asked, and the callbacks arrive only in the
    // frames stepped after the SDK reports the end.
    ads->SetReady(Kind::Interstitial, "inter-1");
    hub->ShowFullAds(calls.Close(), calls.CanShow(), calls.CantShow(), "chat");
    ads->Complete();
    Step();
  }
  void WatchReward(Calls& calls, bool resetCooldown = true) {
    ads->SetReady(Kind::Rewarded, "reward-1");
    // The flag decides whether a watched rewarded advert also restarts the interstitial cool-down.
    hub->ShowRewardAds(calls.Close(), calls.Skip(), resetCooldown, calls.Hide());
    ads->Complete();
    Step();
  }

  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::TweenSystem> tweens;
  ServicesController* hub = nullptr;
  Events* events = nullptr;
};

TEST_F(AdsDoorTest, TheAdvertStartLoadsTheBannerAndReloadsEveryThreeRealSeconds) {
  // Loads stay open until FinishLoad, so the sizes of the load lists count requests and are not
  // changed by quick answers.
  ads->answerLoads = false;
  Boot();
  EXPECT_EQ(events->Count(EventList::Service::INIT_AD_DONE), 1);
  ASSERT_EQ(ads->bannersCreated.size(), 1u);
  EXPECT_EQ(ads->bannersCreated[0].position, engine::BannerPosition::BottomCenter);
  EXPECT_EQ(ads->bannersShown, (std::vector<std::string>{"banner-1"}));
  EXPECT_EQ(events->Count(EventList::Service::LOAD_BANNER_DONE), 1);
  // In the load and show lists, index 1 is the rewarded kind and index 0 the interstitial.
  ASSERT_EQ(ads->loads[1].size(), 1u);  // the first pass runs at once
  ASSERT_EQ(ads->loads[0].size(), 1u);
  ads->FinishLoad(Kind::Rewarded);
  ads->FinishLoad(Kind::Interstitial);
  Step();
  EXPECT_TRUE(hub->IsRewardLoaded() && hub->IsInterLoaded());
  ads->SetReady(Kind::Rewarded, "reward-1", false);  // gone stale: the next pass loads again
  ads->SetReady(Kind::Interstitial, "inter-1", false);
  // Written straight to the record instead of through ActiveNoAds, which would hide the banner
  // too.
  hub->GetServiceData()->isNoAds = true;  // no interstitials from now on
  Step(1.9f);  // 2.8 s after the start
  EXPECT_EQ(ads->loads[1].size(), 1u);
  // The clock goes from 0.6 + 0.3 + 1.9 = 2.8 to 3.4 seconds, which takes it past the three-second
  // pass exactly once.
  Step(0.6f);
  EXPECT_EQ(ads->loads[1].size(), 2u);
  // The interstitial is stale as well, but with adverts off the pass must not request a new one.
  EXPECT_EQ(ads->loads[0].size(), 1u);
}

TEST_F(AdsDoorTest, ShownInterstitialHoldsBackTheNextForTheTimeCondition) {
  Boot();
  Calls first, held, later;
  ads->SetReady(Kind::Interstitial, "inter-1");
  // No interstitial has been shown yet, so the 30-second condition can't hold this one back.
  EXPECT_TRUE(hub->ShowFullAdsWithTime(30, first.Close(), first.CanShow(), "chat"));
  ads->Complete();
  Step();
  EXPECT_EQ(first.close, 1);
  EXPECT_EQ(first.canShow, 1);
  EXPECT_EQ(Pushed("show_full_ad"), 1);
  // False means the time rule refused. The close callback still runs, so a caller waiting to go on
  // is never left hanging.
  EXPECT_FALSE(hub->ShowFullAdsWithTime(30, held.Close(), held.CanShow(), "chat"));
  EXPECT_EQ(held.close, 1);  // at once
  EXPECT_EQ(held.canShow, 0);
  // At most 29.8 seconds have passed since the show, so it is still too early. After the further
  // 0.6 below at least 30.1 have passed, even when counted from the close.
  Step(29.5f);
  // With an advert ready, the refusal on the next line can come only from the clock.
  ads->SetReady(Kind::Interstitial, "inter-1");
  EXPECT_FALSE(hub->IsCanShowFullAdsWithTime(30));
  Step(0.6f);
  EXPECT_TRUE(hub->IsCanShowFullAdsWithTime(30));
  EXPECT_TRUE(hub->ShowFullAdsWithTime(30, later.Close(), later.CanShow(), "chat"));
  EXPECT_TRUE(ads->showing);
}

TEST_F(AdsDoorTest, ATimeRuledShowThatIsNotReadyStillAsksAndStillCloses) {
  ads->answerLoads = false;
  Boot();
  Calls calls;
  // True tells that the time rule allowed the attempt, not that an advert appeared. The close
  // callback arrives anyway, so the caller can go on.
  EXPECT_TRUE(hub->ShowFullAdsWithTime(30, calls.Close(), calls.CanShow(), ""));
  Step();
  EXPECT_EQ(calls.close, 1);
  EXPECT_EQ(calls.canShow, 0);
  // The value -1 means that no show has been recorded, so the next attempt is not held back.
  EXPECT_EQ(hub->lastFullAdsTime, -1);  // a failed show starts no cool-down
}

TEST_F(AdsDoorTest, AWatchedRewardedAdvertRestartsTheCooldown) {
  Boot();
  Calls reward, inter;
  WatchReward(reward);
  EXPECT_EQ(reward.close, 1);
  // The rewarded advert has just ended, so the interstitial is refused although none was shown
  // before. An empty can-show callback is accepted.
  EXPECT_FALSE(hub->ShowFullAdsWithTime(30, inter.Close(), nullptr, ""));
  EXPECT_EQ(inter.close, 1);
  hub->ResetTimeShowFullAds();
  // Thirty-one seconds after the reset the 30-second condition is met, and the advert made ready
  // below is the other half of the answer.
  Step(31);
  ads->SetReady(Kind::Interstitial, "inter-1");
  EXPECT_TRUE(hub->IsCanShowFullAdsWithTime(30));
}

TEST_F(AdsDoorTest, RewardedOutcomesGiveExactlyOneCallback) {
  enum class Act { Complete, Skip, FailDisplay };
  // The close callback stands for an earned reward, hide for an advert closed too early, and skip
  // for one that could not be displayed. The SDK's own Skip therefore ends in hide, not in skip.
  struct Case {
    const char* name;
    Act act;
    int close, skip, hide;
    int views;
  } cases[] = {
      {"watched", Act::Complete, 1, 0, 0, 1},
      {"closed before the reward", Act::Skip, 0, 0, 1, 0},
      {"failed to show", Act::FailDisplay, 0, 1, 0, 0},
  };
  Boot();
  // One hub serves all the cases, so its stored count runs on: 1 after the watched advert, and
  // still 1 after the other two.
  int views = 0;
  for (const Case& c : cases) {
    Calls calls;
    ads->SetReady(Kind::Rewarded, "reward-1");
    hub->ShowRewardAds(calls.Close(), calls.Skip(), true, calls.Hide());
    if (c.act == Act::Complete) ads->Complete();
    if (c.act == Act::Skip) ads->Skip();
    if (c.act == Act::FailDisplay) ads->FailDisplay(engine::AdErrorCode::Unspecified);
    // The callbacks must be delivered within this pass of the loop, because the counters they
    // point to end with it.
    Step(0.3f);
    views += c.views;
    EXPECT_EQ(calls.close, c.close) << c.name;
    EXPECT_EQ(calls.skip, c.skip) << c.name;
    EXPECT_EQ(calls.hide, c.hide) << c.name;
    EXPECT_EQ(hub->GetEventCount("show_reward_ad"), views) << c.name;
  }
}

TEST_F(AdsDoorTest, ARewardedAdvertThatIsNotReadyOnlyShowsTheToast) {
  ads->answerLoads = false;
  Boot();
  Calls calls;
  hub->ShowRewardAds(calls.Close(), calls.Skip(), true, calls.Hide());
  Step(0.5f);
  // Unlike an interstitial, which closes anyway, a rewarded advert that is not ready answers
  // nobody. Closing here would hand out an unearned reward.
  EXPECT_EQ(calls.Total(), 0);
  // The SDK was never asked to show anything, so the door checks readiness first.
  EXPECT_TRUE(ads->shows[1].empty());
  EXPECT_TRUE(engine::ui::IsShown(nullptr, "Toasts/ToastNotify"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, "Toasts/ToastNotify/TxtContent"), "The ads is not ready");
}

TEST_F(AdsDoorTest, TheSwitches) {
  Boot();
  Calls full;
  // The call hides the banner and also saves the record. The stored text is read right after it,
  // so the choice survives a restart without a separate save.
  hub->ActiveNoAds(true);
  EXPECT_EQ(ads->bannersHidden, (std::vector<std::string>{"banner-1"}));
  EXPECT_NE(hub->DataSecure()->GetString(ServicesController::SERVICE_DATA_KEY, "").find("\"isNoAds\":true"),
            std::string::npos);
  // Both kinds are ready, so the empty show list below is due to the switch and not to a missing
  // advert.
  ReadyBoth();
  hub->ShowFullAds(full.Close(), full.CanShow(), full.CantShow(), "");
  EXPECT_EQ(full.close, 1);  // at once, nothing shown
  EXPECT_TRUE(ads->shows[0].empty());
  // Asking for the banner must do nothing while adverts are switched off.
  hub->SetActiveBanner(AdsEnum::BANNER_BOTTOM, true);
  EXPECT_EQ(ads->bannersShown.size(), 1u);  // only the start's
  Calls reward;
  WatchReward(reward);  // rewarded adverts still play
  EXPECT_EQ(reward.close, 1);
  EXPECT_EQ(ads->shows[1].size(), 1u);
  hub->ActiveNoAds(false);
  // Switching adverts back on brings the banner back by itself: one show from the start plus this
  // one.
  EXPECT_EQ(ads->bannersShown.size(), 2u);
  EXPECT_NE(hub->DataSecure()->GetString(ServicesController::SERVICE_DATA_KEY, "").find("\"isNoAds\":false"),
            std::string::npos);

  hub->GetServiceData()->isNoAdsReward = true;
  Calls granted;
  // Counted before the call, to show that a reward granted without an advert pushes no view event
  // that would inflate the figures.
  const int pushes = static_cast<int>(analytics->events.size());
  hub->ShowRewardAds(granted.Close(), granted.Skip(), true, granted.Hide());
  EXPECT_EQ(granted.close, 1);
  EXPECT_EQ(static_cast<int>(analytics->events.size()), pushes);
  // Put back so that the next part tests the configuration's switch alone.
  hub->GetServiceData()->isNoAdsReward = false;

  // The configuration's switch covers both kinds: each call closes, and the rewarded show count
  // stays at the 1 from earlier.
  hub->config->IsNoAds = true;
  Calls configOff, configReward;
  hub->ShowFullAds(configOff.Close(), configOff.CanShow(), configOff.CantShow(), "");
  hub->ShowRewardAds(configReward.Close(), nullptr, true, nullptr);
  EXPECT_EQ(configOff.close + configReward.close, 2);
  EXPECT_EQ(ads->shows[1].size(), 1u);
}

TEST_F(AdsDoorTest, ViewCountEventsAtTheTenthAndFifthViewAndNoneAfterTheHundredth) {
  Boot();
  // The stored count is the number of views so far, so the next view makes 10 for interstitials
  // and, from 4, makes 5 for rewarded adverts.
  hub->DataNormal()->SetInt("EventCount.show_full_ad", 9);
  hub->DataNormal()->SetInt("EventCount.show_reward_ad", 4);
  Calls inter, reward;
  WatchInterstitial(inter);
  WatchReward(reward);
  EXPECT_EQ(Pushed("inter_10"), 1);
  EXPECT_EQ(Pushed("reward_5"), 1);
  // The next view is number 110, a multiple of both 10 and 5, yet no event may follow because it
  // lies past the hundredth.
  hub->DataNormal()->SetInt("EventCount.show_full_ad", 109);
  hub->DataNormal()->SetInt("EventCount.show_reward_ad", 109);
  WatchInterstitial(inter);
  WatchReward(reward);
  EXPECT_EQ(Pushed("inter_110"), 0);
  EXPECT_EQ(Pushed("reward_110"), 0);
  EXPECT_EQ(inter.canShow, 2);
  // The step grows with the count: 10 for 1 and 99, 100 for 100 and 999, and 1000 for 1000. Zero
  // gives 10 and not 0, so the step can be used as a divisor.
  struct {
    int n, step;
  } milestones[] = {{1, 10}, {99, 10}, {100, 100}, {999, 100}, {1000, 1000}, {0, 10}};
  for (auto m : milestones) EXPECT_EQ(ServicesController::GetMilestone(m.n), m.step) << m.n;
}

TEST_F(AdsDoorTest, APaidViewReachesTheRecordTheOutputsAndAttribution) {
  Boot();
  // The payment is reported on its own, without a show, so the sums below come from this one
  // report of 0.07.
  ads->PayRevenue(Kind::Rewarded, "reward-1", engine::AdInfo{"", "REWARDED", "NetA", "", 0.07});
  Step();
  const ServiceData* record = hub->GetServiceData();
  EXPECT_FLOAT_EQ(record->revTotalAd, 0.07f);
  EXPECT_FLOAT_EQ(record->revRewardAd, 0.07f);
  // Interstitial and rewarded income share this sum, so a rewarded payment is added here as well
  // as to its own total.
  EXPECT_FLOAT_EQ(record->revInterNReward, 0.07f);
  EXPECT_EQ(Pushed("rev_reward_ad"), 1);
  EXPECT_EQ(Pushed("rev_all_ad"), 1);
  EXPECT_EQ(Pushed("ad_impression"), 1);
  // The total of 0.07 has passed 0.05, and that mark is announced once.
  EXPECT_EQ(Pushed("rev_all_ad_5_cent"), 1);
  ASSERT_EQ(attribution->adRevenues.size(), 1u);
  // Attribution receives the amount in double precision, while the record above is compared as a
  // float.
  EXPECT_DOUBLE_EQ(attribution->adRevenues[0].revenue, 0.07);
}

TEST_F(AdsDoorTest, BannerHeightInCanvasUnits) {
  Boot();
  ui->SetScreenSize({1080, 2400});
  ads->bannerHeight = 150;
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(app->GetScene(), "Half", 1);
  auto* scaler = canvas->GetNode()->GetComponent<engine::ui::CanvasScaler>();
  // A constant scale keeps the factor at 0.5 whatever the screen size, so only the screen's shape
  // changes between the two results.
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 0.5f;
  // A frame has to pass after each change of size or scale before the canvas shows it.
  Step();
  EXPECT_FLOAT_EQ(hub->GetBannerHeight(scaler), 360);  // 1.2 x 150 / 0.5 on a screen taller than 2:1
  ui->SetScreenSize({1080, 1920});
  Step();
  // 1920 / 1080 is about 1.78, below 2, so the factor of 1.2 falls away and 150 / 0.5 remains.
  EXPECT_FLOAT_EQ(hub->GetBannerHeight(scaler), 300);
  // A scaler without a canvas and a scale of 0 counts as 1.
  auto* bare = app->GetScene().CreateRoot("Loose")->AddComponent<engine::ui::CanvasScaler>();
  bare->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize;
  // Dividing the banner height by a scale of 0 would give no usable height.
  bare->scaleFactor = 0;
  EXPECT_FLOAT_EQ(hub->GetBannerHeight(bare), 150);
  EXPECT_FLOAT_EQ(hub->GetBannerHeight(nullptr), 150);
}

TEST_F(AdsDoorTest, TheEditorGrantsRewardsAtOnceAndCountsAdvertsAsLoaded) {
  // Set before Boot, and back to 0 at the end, because the density belongs to the device class and
  // would carry over into later tests.
  engine::DeviceInfo::SetScreenDpi(320);
  Boot(true);
  // In the editor the mock service answers, and the SDK is not even started.
  EXPECT_EQ(ads->initCalls, 0);
  EXPECT_TRUE(hub->IsRewardLoaded() && hub->IsInterLoaded());
  EXPECT_FLOAT_EQ(hub->Ads()->GetBannerHeight(), 100);  // the mock: dpi / 160 x 50
  Calls calls;
  hub->ShowRewardAds(calls.Close(), calls.Skip(), true, calls.Hide());
  // No frame is stepped, so the reward is granted inside the call.
  EXPECT_EQ(calls.close, 1);
  engine::DeviceInfo::SetScreenDpi(0);
}

}  // namespace
