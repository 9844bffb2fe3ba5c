// The whole game, headless on the stepped clock, against an in-process sorrel-server, with the
// desktop advert SDK set (in the data folder's settings) to a region where consent rules apply:
// the consent panel, the terms, the banner, the loading screen ending as soon as login, data and
// adverts are ready, then a rewarded advert watched to its end (the refill is granted) and one
// skipped early (nothing is granted).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "backend/ZarvoGirlFriendController.h"
#include "core/EventList.h"
#include "core/IEventListener.h"
#include "core/Pool.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/media/Texture.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTest.h"
#include "server/Server.h"
#include "services/ServicesController.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

constexpr const char* CONSENT_PANEL = "Consent/PanelConsent";
constexpr const char* CONSENT_ACCEPT = "Consent/PanelConsent/BtnAccept";
constexpr const char* TERMS_ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* ADVERT = "Ads/Advert";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }

// Notes when each bus event arrived, in stepped seconds.
class EventClock : public engine::Behaviour, public ZEV::IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override {
    if (!first.count(std::string(gameEvent))) first[std::string(gameEvent)] = engine::Time::realtimeSinceStartup();
  }
  std::map<std::string, double> first;
};

int CountLines(const std::filesystem::path& file, const std::string& needle) {
  std::ifstream in(file);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(needle) != std::string::npos) ++n;
  return n;
}

class AdvertsE2E : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(getenv("SORREL_E2E_LOG") != nullptr);
    ASSERT_GT(server.Start(0), 0);
    std::ofstream(dir.Path() / "settings.json") << R"({"adverts": {"consentDialogState": 1}})";
  }
  void TearDown() override {
    server.Stop();
    engine::Log::SetEcho(true);
  }
  static float Energy() {
    return ZEV::Pool::Get<ZEV::PlayerSecret>()->GetCurrency(ZEV::PlayerSecret::CurrencyType::energy);
  }

  sorrel_test::TempDataDir dir{"adverts-e2e"};
  sorrel::server::Server server;
};

}  // namespace

TEST_F(AdvertsE2E, ConsentBannerAndEarlyLoadingThenAWatchedAdvertRefillsAndASkippedOneGrantsNothing) {
  sorrel_test::GameSession s(server.BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown(CONSENT_PANEL); }, 5)) << "consent panel";
  EXPECT_FALSE(Shown("Loading/LoadingView"));  // start-up waits for consent
  // The bus builds its lists when consent is given: a listener added now takes part.
  auto* clock = engine::ui::FindNode(nullptr, "Bus")->AddChild("EventClock")->AddComponent<EventClock>();
  ASSERT_TRUE(engine::ui::Click(nullptr, CONSENT_ACCEPT));
  const double consentAt = engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(s.RunUntil([] { return Shown(TERMS_ACCEPT); }, 5)) << "terms popup";
  ASSERT_TRUE(engine::ui::Click(nullptr, TERMS_ACCEPT));
  ASSERT_TRUE(s.RunUntil([] { return Shown("Ads/Banner"); }, 5)) << "banner";
  ASSERT_TRUE(s.RunUntil([&] { return clock->first.count(std::string(ZEV::EventList::GamePlay::INIT_LOAD_DONE)) > 0; }, 10))
      << "loading done";
  ASSERT_TRUE(clock->first.count(std::string(ZEV::EventList::Service::INIT_AD_DONE)));
  EXPECT_LT(clock->first[std::string(ZEV::EventList::GamePlay::INIT_LOAD_DONE)] - consentAt, 6.0)
      << "the loading screen ended on ready adverts, not on its 10-second mark";
  EXPECT_TRUE(engine::PlatformSdks::AdMediation().IsInitialized());

  auto* hub = ::Controllers::Get<ZEV::ServicesController>();
  auto* net = ZEV::Pool::Get<ZEV::ZarvoGirlFriendController>();
  ASSERT_TRUE(hub && net);
  ASSERT_TRUE(s.RunUntil([&] { return hub->IsRewardLoaded(); }, 5));
  const float before = Energy();
  int closes = 0, skips = 0, hides = 0;
  bool refilled = false;
  hub->ShowRewardAds(
      [&] {
        ++closes;
        net->RefillByRWA().Then([&](const auto&) { net->UserCheckBalance(false).Then([&](const auto&) { refilled = true; }); });
      },
      [&] { ++skips; }, true, [&] { ++hides; });
  s.Run(0.2f);
  ASSERT_TRUE(Shown(ADVERT));
  EXPECT_EQ(engine::ui::ShownText(nullptr, "Ads/Advert/Kind"), "Rewarded advert");
  {
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 540, 960);
    ASSERT_TRUE(renderer);
    s.Step();
    auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_GE(sorrel_test::DistinctColours(*frame), 3u) << "the advert overlay draws something";
    if (const char* shots = getenv("SORREL_E2E_SHOTS")) renderer->SaveScreenshot(std::string(shots) + "/advert.png");
  }
  EXPECT_FALSE(Shown("Ads/Advert/BtnClose"));
  s.Run(6);  // the reward fires as the play ends
  ASSERT_TRUE(Shown("Ads/Advert/BtnClose"));
  ASSERT_TRUE(engine::ui::Click(nullptr, "Ads/Advert/BtnClose"));
  ASSERT_TRUE(s.RunUntil([&] { return refilled; }, 5)) << "refill and balance";
  EXPECT_FALSE(Shown(ADVERT));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(skips + hides, 0);
  EXPECT_EQ(server.Control().CountRequests("/api/user/reward-ads"), 1u);
  EXPECT_FLOAT_EQ(Energy(), before + 10);
  EXPECT_EQ(hub->GetEventCount("show_reward_ad"), 1);
  const auto analytics = dir.Path() / engine::JsonLinesFile::FOLDER / "analytics.jsonl";
  EXPECT_GE(CountLines(analytics, "\"show_reward_ad\""), 1);
  EXPECT_GE(CountLines(dir.Path() / engine::JsonLinesFile::FOLDER / "attribution.jsonl", "\"ad_revenue\""), 1);

  // The closed advert is reloaded; the second one is skipped before its reward.
  ASSERT_TRUE(s.RunUntil([&] { return hub->IsRewardLoaded(); }, 5)) << "reloaded";
  const float afterFirst = Energy();
  hub->ShowRewardAds([&] { ++closes; }, [&] { ++skips; }, true, [&] { ++hides; });
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, "Ads/Advert/BtnSkip"));
  s.Run(1);
  EXPECT_FALSE(Shown(ADVERT));
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(skips, 0);
  EXPECT_EQ(server.Control().CountRequests("/api/user/reward-ads"), 1u);
  EXPECT_FLOAT_EQ(Energy(), afterFirst);
  EXPECT_EQ(hub->GetEventCount("show_reward_ad"), 1);
}
