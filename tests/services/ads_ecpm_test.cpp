// The eCPM advert module in front of scripted advert services, and the configuration's eCPM list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Node.h"
#include "services/EcpmAdsModule.h"
#include "services/ServicesConfig.h"
#include "services_fixture.h"

using namespace ZEV;

namespace {

// An advert service with a fixed eCPM that records what it is asked.
class ScriptedAds : public IAdsService {
public:
  ScriptedAds(std::string id, double ecpm, bool loaded = false) : m_Id(std::move(id)), ecpm(ecpm), loaded(loaded) {}
  std::string GetInfo(AdsEnum) override { return m_Id; }
  bool IsAcceptGDPR() override { return true; }
  // Answers within the call but leaves the loaded flag alone. A test sets that flag itself to
  // decide when the waterfall sees a finished load.
  void Load(AdsEnum, ResultCallback callback) override {
    ++loads;
    if (callback) callback(AdsEventArgs::DONE);
  }
  void Show(AdsEnum, ResultCallback) override { ++shows; }
  // Counts how often a click handler is set, not clicks.
  void SetOnClick(AdsEnum, std::function<void()>) override { ++clicks; }
  bool IsLoaded(AdsEnum) override { return loaded; }
  void Hide(AdsEnum) override { ++hides; }
  double GetEcpm(AdsEnum) override { return ecpm; }
  float GetBannerHeight() override { return 42; }

  std::string m_Id;
  double ecpm;
  bool loaded;
  int loads = 0, shows = 0, clicks = 0, hides = 0;
};

class EcpmTest : public services_test::ServicesFixture {
public:
  void SetUp() override {
    ServicesFixture::SetUp();
    app = std::make_unique<engine::App>();
    // The module is handed this component as its runner, and its timed steps advance only as the
    // app is stepped.
    runner = app->GetScene().CreateRoot("Runner")->AddComponent<engine::Behaviour>();
    app->GetScene().Activate();
  }
  void TearDown() override {
    // The module holds a plain pointer to the runner, which belongs to the app's scene, so it must
    // go first.
    module.reset();
    app.reset();
    ServicesFixture::TearDown();
  }
  // The module gets shared handles to the same objects the test keeps, so the test can read their
  // counters afterwards. The default is taken at this moment, so a replacement must be in place
  // before the call.
  void Make(std::vector<std::shared_ptr<ScriptedAds>> list) {
    std::vector<std::shared_ptr<IAdsService>> services(list.begin(), list.end());
    module = std::make_unique<EcpmAdsModule>(runner, fallback, std::move(services));
  }
  void Seconds(float s) {
    // Runs frames of 0.1 seconds. The slack stops rounding from adding one more, which matters for
    // waits just short of the 2.5-second step.
    for (float t = 0; t < s - 1e-4f; t += 0.1f) app->Step(0.1f);
  }

  std::unique_ptr<engine::App> app;
  engine::Behaviour* runner = nullptr;
  // Starts unloaded with an eCPM of 2, the value listed services have to beat once a test marks it
  // loaded.
  std::shared_ptr<ScriptedAds> fallback = std::make_shared<ScriptedAds>("default", 2);
  std::unique_ptr<EcpmAdsModule> module;
};

TEST_F(EcpmTest, WithRoutingOffEverythingGoesToTheDefault) {
  auto a = std::make_shared<ScriptedAds>("a", 9, true);
  Make({a});
  int answered = 0;
  module->Load(AdsEnum::REWARD, [&](const AdsEventArgs&) { ++answered; });
  module->Show(AdsEnum::REWARD, nullptr);
  module->Hide(AdsEnum::BANNER_TOP);
  module->SetOnClick(AdsEnum::BANNER_TOP, nullptr);
  EXPECT_EQ(answered, 1);
  // One load, one show, one hide and one click handler make 4, all on the default.
  EXPECT_EQ(fallback->loads + fallback->shows + fallback->hides + fallback->clicks, 4);
  EXPECT_EQ(a->loads + a->shows + a->hides + a->clicks, 0);
  EXPECT_FALSE(module->IsLoaded(AdsEnum::REWARD));  // a is loaded, but not asked
  EXPECT_FLOAT_EQ(module->GetBannerHeight(), 42);
  EXPECT_EQ(module->GetInfo(AdsEnum::REWARD), "default");
}

TEST_F(EcpmTest, AShowGoesToTheLoadedServiceWithTheHighestEcpmTiesKeepingTheEarlier) {
  // Loaded services count first, then the higher eCPM, and only a strictly higher one replaces the
  // current choice. With the default loaded at 2, entries of 1 and 2 leave it in place. With the
  // default unloaded, a loaded entry of 1 wins although 1 is less than 2.
  struct Case {
    const char* name;
    bool defaultLoaded;
    std::vector<std::pair<double, bool>> list;  // eCPM, loaded
    int expected;                               // -1: the default
  } cases[] = {
      {"nothing loaded: the default reports", false, {{5, false}, {9, false}}, -1},
      {"the best loaded one", true, {{5, true}, {9, true}, {7, true}}, 1},
      {"equal eCPMs keep the earlier", false, {{4, true}, {4, true}}, 0},
      {"a better default stays", true, {{1, true}, {2, true}}, -1},
      {"a loaded one replaces an unloaded default", false, {{1, false}, {1, true}}, 1},
  };
  module.reset();
  for (const Case& c : cases) {
    // Fresh services in each case start their counters at 0, so the shows of earlier cases don't
    // add up.
    fallback = std::make_shared<ScriptedAds>("default", 2, c.defaultLoaded);
    std::vector<std::shared_ptr<ScriptedAds>> list;
    for (auto [ecpm, loaded] : c.list) list.push_back(std::make_shared<ScriptedAds>("x", ecpm, loaded));
    Make(list);
    // Routing is switched on per kind of advert and has to be set again on each new module.
    module->SetUseEcpm(AdsEnum::INTERSTITIAL, true);
    module->Show(AdsEnum::INTERSTITIAL, nullptr);
    EXPECT_EQ(fallback->shows, c.expected == -1 ? 1 : 0) << c.name;
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->shows, static_cast<int>(i) == c.expected ? 1 : 0) << c.name;
  }
}

TEST_F(EcpmTest, TheWaterfallLoadsDownTheListEveryTwoAndAHalfSecondsAndANewLoadRestartsIt) {
  // It has the highest eCPM, so it would come first if the missing id did not rule it out.
  // Skipping it costs no waiting time, because a is loaded in the same call.
  auto none = std::make_shared<ScriptedAds>("", 8);  // no unit id: skipped
  auto a = std::make_shared<ScriptedAds>("a", 6);
  auto b = std::make_shared<ScriptedAds>("b", 3);
  Make({none, a, b});
  module->SetUseEcpm(AdsEnum::REWARD, true);
  int answered = 0;
  module->Load(AdsEnum::REWARD, [&](const AdsEventArgs&) { ++answered; });
  EXPECT_EQ(answered, 0);  // routing on: the caller is not answered
  EXPECT_EQ(none->loads, 0);
  EXPECT_EQ(a->loads, 1);
  EXPECT_EQ(b->loads, 0);
  // Just short of the 2.5-second step, so b has not had its turn.
  Seconds(2.4f);
  EXPECT_EQ(b->loads, 0);
  // The restart also drops the step that was due 0.1 seconds later. If the old run went on, b
  // would be loaded by both runs and its count below would be 2.
  module->Load(AdsEnum::REWARD, nullptr);  // restarts from the top
  EXPECT_EQ(a->loads, 2);
  Seconds(2.6f);
  EXPECT_EQ(b->loads, 1);
  // One more step passes after b, finds the list used up and ends the run. The default is not
  // loaded as a last resort.
  Seconds(3);
  EXPECT_FALSE(module->IsWaterfallRunning());
  EXPECT_EQ(fallback->loads, 0);
}

TEST_F(EcpmTest, TheWaterfallStopsAtALoadedServiceOrABetterLoadedDefault) {
  auto a = std::make_shared<ScriptedAds>("a", 6);
  auto b = std::make_shared<ScriptedAds>("b", 3);
  Make({a, b});
  module->SetUseEcpm(AdsEnum::REWARD, true);
  fallback->loaded = true;
  // A loaded default at 7 beats the best entry at 6, so loading the list could gain nothing and no
  // request is made.
  fallback->ecpm = 7;
  module->Load(AdsEnum::REWARD, nullptr);
  EXPECT_EQ(a->loads, 0);
  fallback->loaded = false;
  module->Load(AdsEnum::REWARD, nullptr);
  EXPECT_EQ(a->loads, 1);
  a->loaded = true;  // loaded by now: the next step ends the waterfall
  Seconds(2.6f);
  EXPECT_EQ(b->loads, 0);
  EXPECT_FALSE(module->IsWaterfallRunning());
  // With routing on, one loaded service in the list is enough, even though the default is
  // unloaded.
  EXPECT_TRUE(module->IsLoaded(AdsEnum::REWARD));
  // Hiding reaches the default and every listed service, since any of them may be the one on
  // screen.
  module->Hide(AdsEnum::REWARD);
  EXPECT_EQ(a->hides + b->hides + fallback->hides, 3);
}

TEST(EcpmWaterfall, SortsTheListInPlaceHighestFirstOnceAndTheAdvertIdsReadFromJson) {
  ServicesConfig config;
  // Members left out of the text are allowed: two entries carry only an eCPM, and the advert ids
  // are given for one platform or the other.
  engine::Json::FromNode(*engine::Json::Parse(R"({
    "ApplovinConfig": {"android": {"appID": "k", "rewardID": "r"}, "ios": {"bannerID": "b"}},
    "EcpmAds": [{"Ecpm": 1, "Config": {"android": {"appID": "one"}}}, {"Ecpm": 5}, {"Ecpm": 3}],
    "AmazonConfig": {"android": {"appID": "amazon"}},
    "OguryConfig": {"ios": {"thumbnailID": "thumb", "appID": "o"}}
  })"),
                         config);
  ASSERT_TRUE(config.ApplovinConfig);
  EXPECT_EQ(config.ApplovinConfig->android.rewardID, "r");
  EXPECT_EQ(config.ApplovinConfig->ios.bannerID, "b");
  EXPECT_EQ(config.AmazonConfig->android.appID, "amazon");
  EXPECT_EQ(config.OguryConfig->ios.thumbnailID, "thumb");
  EXPECT_EQ(config.OguryConfig->ios.appID, "o");
  auto& waterfall = config.GetEcpmAdsWaterfall();
  ASSERT_EQ(waterfall.size(), 3u);
  // The caller gets the configuration's own list, not a copy, so the order 1, 5, 3 becomes 5, 3, 1
  // there too. Positions remembered from before the call no longer fit.
  EXPECT_EQ(&waterfall, &config.EcpmAds);
  EXPECT_DOUBLE_EQ(config.EcpmAds[0]->Ecpm, 5);
  EXPECT_DOUBLE_EQ(config.EcpmAds[1]->Ecpm, 3);
  EXPECT_DOUBLE_EQ(config.EcpmAds[2]->Ecpm, 1);
  // The whole entry moves when sorted, so the ids stay with their eCPM.
  EXPECT_EQ(config.EcpmAds[2]->Config.android.appID, "one");
  // Raising the last entry to 10 would put it first if the list were sorted again, but 5 stays at
  // the front. Changes to an eCPM after the first call don't alter the order.
  config.EcpmAds[2]->Ecpm = 10;  // a second call does not sort again
  EXPECT_DOUBLE_EQ(config.GetEcpmAdsWaterfall()[0]->Ecpm, 5);
}

}  // namespace
