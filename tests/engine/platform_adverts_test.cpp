// The desktop advert SDK: its clock runs on its overlay's frames, every event comes through the
// dispatcher a frame after its cause, and the overlay's buttons finish a shown advert.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/platform/DesktopAdMediationSdk.h"
#include "engine/platform/DesktopAttributionSdk.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "support/TempDataDir.h"
#include "ui_fixture.h"

namespace {

using engine::AdErrorCode;
using engine::DesktopAdMediationSdk;

class DesktopAdverts : public UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Log::SetEcho(false);
    engine::Dispatcher::Main().Drain();
  }
  void TearDown() override {
    sdk.reset();
    UiFixture::TearDown();
    engine::Log::SetEcho(true);
  }
  // An SDK with these settings, drawn on the fixture's canvas, listened to, its key set.
  void Make(engine::DesktopAdSettings settings = {}) {
    sdk = std::make_shared<DesktopAdMediationSdk>(settings);
    sdk->AttachOverlay(root);
    sdk->SetSdkKey("key");
    auto note = [this](std::string what) { return [this, what](const std::string& id, auto&&...) { seen.push_back(what + ":" + id); }; };
    sdk->onSdkInitialized.AddListener([this](const engine::AdSdkConfiguration& c) {
      seen.push_back("init:" + std::to_string(static_cast<int>(c.consentDialogState)));
    });
    sdk->onRewardedLoaded.AddListener(note("loaded"));
    sdk->onRewardedLoadFailed.AddListener([this](const std::string&, const engine::AdError& e) {
      seen.push_back("loadFailed:" + engine::AdErrorCodeName(e.code));
    });
    sdk->onRewardedDisplayFailed.AddListener([this](const std::string&, const engine::AdError& e, const engine::AdInfo&) {
      seen.push_back("displayFailed:" + engine::AdErrorCodeName(e.code));
    });
    sdk->onRewardedRevenuePaid.AddListener([this](const std::string&, const engine::AdInfo& info) {
      seen.push_back("revenue:" + std::to_string(info.revenue).substr(0, 5));
    });
    sdk->onRewardedReceivedReward.AddListener(note("reward"));
    sdk->onRewardedHidden.AddListener(note("hidden"));
    sdk->onInterstitialHidden.AddListener(note("interHidden"));
    sdk->onBannerLoaded.AddListener(note("bannerLoaded"));
    sdk->onBannerLoadFailed.AddListener(note("bannerFailed"));
    sdk->onBannerRevenuePaid.AddListener(note("bannerRevenue"));
    Start();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  void Initialise() {
    sdk->InitializeSdk();
    Seconds(1);
    seen.clear();
  }
  void ReadyReward() {
    sdk->LoadRewardedAd("r");
    Seconds(1.2f);
    ASSERT_TRUE(sdk->IsRewardedAdReady("r"));
    seen.clear();
  }
  bool Saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }

  sorrel_test::TempDataDir dir{"adverts"};
  std::shared_ptr<DesktopAdMediationSdk> sdk;
  std::vector<std::string> seen;
};

TEST_F(DesktopAdverts, EveryInitialiseGetsItsOwnEventAFrameAfterItIsDue) {
  engine::DesktopAdSettings settings;
  settings.initDelay = 0.5f;
  settings.consentDialogState = 1;
  Make(settings);
  sdk->InitializeSdk();
  Seconds(0.5f);
  EXPECT_TRUE(seen.empty());
  Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"init:1"}));
  EXPECT_TRUE(sdk->IsInitialized());
  sdk->InitializeSdk();  // already initialised: answered at the next frame
  EXPECT_EQ(seen.size(), 1u);
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"init:1", "init:1"}));
}

TEST_F(DesktopAdverts, NoKeyOrTheNeverSwitchMeansNoInitialisation) {
  for (bool noKey : {true, false}) {
    engine::DesktopAdSettings settings;
    settings.neverInitialize = !noKey;
    Make(settings);
    if (noKey) sdk->SetSdkKey("");
    sdk->InitializeSdk();
    Seconds(3);
    EXPECT_TRUE(seen.empty()) << noKey;
    EXPECT_FALSE(sdk->IsInitialized());
    app.GetScene().Clear();
    canvas = engine::ui::CreateCanvas(app.GetScene(), "Root");
    root = canvas->GetNode();
  }
}

TEST_F(DesktopAdverts, LoadsTakeTheirDelayAndTheFirstOnesFailWithTheSetCode) {
  engine::DesktopAdSettings settings;
  settings.failFirstLoads.rewarded = 2;
  settings.failCode = AdErrorCode::Timeout;
  Make(settings);
  Initialise();
  for (int i = 0; i < 3; ++i) {
    sdk->LoadRewardedAd("r");
    Seconds(0.9f);
    EXPECT_EQ(seen.size(), static_cast<size_t>(i));
    Seconds(0.2f);
    EXPECT_EQ(seen.size(), static_cast<size_t>(i + 1));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"loadFailed:Timeout", "loadFailed:Timeout", "loaded:r"}));
  EXPECT_TRUE(sdk->IsRewardedAdReady("r"));
  EXPECT_FALSE(sdk->IsInterstitialReady("r"));
}

TEST_F(DesktopAdverts, ARewardedAdvertPlaysPaysOnceAndRewardsWhenThePlayEnds) {
  Make();
  Initialise();
  ReadyReward();
  sdk->ShowRewardedAd("r");
  EXPECT_FALSE(sdk->IsRewardedAdReady("r"));
  Frames(2);
  EXPECT_TRUE(engine::ui::IsShown(nullptr, "Root/Advert"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, "Root/Advert/Kind"), "Rewarded advert");
  EXPECT_EQ(engine::ui::ShownText(nullptr, "Root/Advert/Countdown"), "5");
  EXPECT_FALSE(engine::ui::IsShown(nullptr, "Root/Advert/BtnClose"));
  EXPECT_EQ(seen, (std::vector<std::string>{"revenue:0.012"}));
  Seconds(4.5f);
  EXPECT_FALSE(Saw("reward:r"));
  Seconds(0.6f);
  EXPECT_TRUE(Saw("reward:r"));
  EXPECT_FALSE(Saw("hidden:r"));
  ASSERT_TRUE(engine::ui::Click(nullptr, "Root/Advert/BtnClose"));
  Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"revenue:0.012", "reward:r", "hidden:r"}));
  EXPECT_FALSE(engine::ui::IsShown(nullptr, "Root/Advert"));
}

TEST_F(DesktopAdverts, SkipEndsAtOnceWithoutAReward) {
  Make();
  Initialise();
  ReadyReward();
  sdk->ShowRewardedAd("r");
  Seconds(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, "Root/Advert/BtnSkip"));
  Seconds(6);
  EXPECT_EQ(seen, (std::vector<std::string>{"revenue:0.012", "hidden:r"}));
  EXPECT_FALSE(sdk->Current().has_value());
}

TEST_F(DesktopAdverts, ShowingWhatIsNotReadyOrWhileAnotherShowsFailsTheDisplay) {
  Make();
  Initialise();
  sdk->ShowRewardedAd("r");
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"displayFailed:NotReady"}));
  ReadyReward();
  sdk->LoadInterstitial("i");
  Seconds(1.2f);
  sdk->ShowInterstitial("i");
  sdk->ShowRewardedAd("r");
  Frames(1);
  EXPECT_TRUE(Saw("displayFailed:AlreadyShowing"));
  EXPECT_TRUE(sdk->IsRewardedAdReady("r"));  // the refused show used nothing up
  sdk->Skip();
  Frames(1);
  EXPECT_TRUE(Saw("interHidden:i"));
}

TEST_F(DesktopAdverts, TheBannerShowsOnceLoadedAtItsEdgeAndPaysOncePerLoad) {
  engine::DesktopAdSettings settings;
  settings.failFirstLoads.banner = 1;
  settings.bannerHeight = 50;
  settings.screenDensity = 2;
  Make(settings);
  sdk->CreateBanner("b", engine::BannerPosition::BottomCenter);
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"bannerFailed:b"}));  // not initialised yet
  Initialise();
  sdk->CreateBanner("b", engine::BannerPosition::TopCenter);
  sdk->ShowBanner("b");
  Seconds(1.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"bannerFailed:b"}));  // the first load fails, then it retries
  EXPECT_FALSE(engine::ui::IsShown(nullptr, "Root/Banner"));
  Seconds(1.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"bannerFailed:b", "bannerLoaded:b", "bannerRevenue:b"}));
  EXPECT_TRUE(engine::ui::IsShown(nullptr, "Root/Banner"));
  auto* rect = engine::ui::FindNode(nullptr, "Root/Banner")->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 200);  // 50 points x 2 = 100 pixels on a canvas of scale 0.5
  EXPECT_FLOAT_EQ(rect->AnchorMin().y, 1);
  sdk->HideBanner("b");
  sdk->ShowBanner("b");
  Seconds(1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "bannerRevenue:b"), 1);
  sdk->HideBanner("b");
  Frames(1);
  EXPECT_FALSE(engine::ui::IsShown(nullptr, "Root/Banner"));
}

TEST(DesktopAdSettings, ADevelopersValuesOverrideTheDesignersByName) {
  engine::DesktopAdSettings settings;
  settings.Apply(*engine::Json::Parse(R"({"loadDelay": 2, "failFirstLoads": {"interstitial": 3}, "failCode": "NetworkError",
                                        "revenue": {"rewarded": 0.5}})"));
  settings.Apply(*engine::Json::Parse(R"({"consentDialogState": 1, "unknown": true})"));
  EXPECT_FLOAT_EQ(settings.loadDelay, 2);
  EXPECT_EQ(settings.failFirstLoads.interstitial, 3);
  EXPECT_EQ(settings.failFirstLoads.rewarded, 0);
  EXPECT_EQ(settings.failCode, AdErrorCode::NetworkError);
  EXPECT_DOUBLE_EQ(settings.revenue.rewarded, 0.5);
  EXPECT_DOUBLE_EQ(settings.revenue.interstitial, engine::DesktopAdSettings{}.revenue.interstitial);
  EXPECT_EQ(settings.consentDialogState, 1);
  EXPECT_FLOAT_EQ(settings.playTime, 5);
}

TEST(DesktopAttribution, AdvertRevenueIsOneJsonLineAfterTheStart) {
  sorrel_test::TempDataDir dir("attribution");
  engine::Log::SetEcho(false);
  engine::DesktopAttributionSdk sdk;
  engine::AttributionAdRevenue revenue{"applovin_max_sdk", 0.012, "USD", "Desktop", "unit-r", "pos"};
  sdk.TrackAdRevenue(revenue);  // before the start: dropped
  sdk.Start({});
  sdk.TrackAdRevenue(revenue);
  std::ifstream in(dir.Path() / "analytics" / engine::DesktopAttributionSdk::FILE_NAME);
  std::vector<engine::JsonNode> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(*engine::Json::Parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["kind"], "ad_revenue");
  EXPECT_EQ(lines[1]["source"], "applovin_max_sdk");
  EXPECT_DOUBLE_EQ(lines[1]["revenue"].get<double>(), 0.012);
  EXPECT_EQ(lines[1]["adUnit"], "unit-r");
  engine::Log::SetEcho(true);
}

TEST(DeviceInfo, ADensitySetByATestWinsOverTheDisplays) {
  EXPECT_GT(engine::DeviceInfo::ScreenDpi(), 0);
  engine::DeviceInfo::SetScreenDpi(320);
  EXPECT_FLOAT_EQ(engine::DeviceInfo::ScreenDpi(), 320);
  engine::DeviceInfo::SetScreenDpi(0);
  EXPECT_GT(engine::DeviceInfo::ScreenDpi(), 0);
  EXPECT_EQ(engine::DeviceInfo::DeviceModel(), "desktop");
}

}  // namespace
