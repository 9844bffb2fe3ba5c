// The home popups in the whole game against an in-process sorrel-server: the energy panel's add
// button opens the energy popup with the server's terms; a gold refill moves the server's wallet
// and the panels, closes the popup and flies the icons home; an advert refill through the desktop
// advert adds 10 energy, and the next opening shows its cool-down. The open popup is drawn. The
// settings popup's feedback writes the support log and opens the support mail.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/Pool.h"
#include "core/TextFormat.h"
#include "data/PlayerSecret.h"
#include "engine/io/Files.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/NodePool.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "home/PopupMoreEnergy.h"
#include "home/UIFlyEffect.h"
#include "services/ServicesController.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"

namespace {

using Currency = ZEV::PlayerSecret::CurrencyType;

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* START = "UI/ScreenStart";
constexpr const char* ADD_ENERGY = "UI/ScreenStart/TopBar/PanelEnergy/BtnAdd";
constexpr const char* POPUP = "UI/Popups/PopupMoreEnergy";
constexpr const char* BY_GOLD = "UI/Popups/PopupMoreEnergy/MainPanel/BtnBuyByGold";
constexpr const char* BY_ADS = "UI/Popups/PopupMoreEnergy/MainPanel/BtnBuyByAds";
constexpr const char* BUSY = "UI/Popups/PopupLoading";
constexpr const char* ADVERT_CLOSE = "Ads/Advert/BtnClose";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }
std::string Text(const char* path) { return engine::ui::ShownText(nullptr, path).value_or("?"); }

class HomePopupsE2E : public sorrel_test::E2ETest {
protected:
  void SetUp() override {
    E2ETest::SetUp();
    // The server's clock stands still: no energy point comes in while the test runs.
    server.Control().UseManualClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
  }
  // A first start accepts the terms, so the next one is a logged-in player's.
  void FirstStart() {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
    s.Run(1);
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s.RunUntil([] { return ZEV::Pool::Get<ZEV::PlayerSecret>()->userId > 0; }, 15)) << "logged in";
    s.Run(1);
  }
  double ServerBalance(const char* currency) {
    return server.Balance(ZEV::Pool::Get<ZEV::PlayerSecret>()->userId, currency).value_or(-1);
  }
  // Opens the energy popup from the panel and waits for its terms and the busy popup to go.
  void OpenEnergyPopup(sorrel_test::GameSession& s) {
    ASSERT_TRUE(engine::ui::Click(nullptr, ADD_ENERGY));
    ASSERT_TRUE(s.RunUntil([] { return Shown(POPUP); }, 2)) << "energy popup";
    ASSERT_TRUE(s.RunUntil([] { return !Shown(BUSY) && !ZEV::Pool::Get<ZEV::PopupMoreEnergy>()->IsQuerying(); }, 10))
        << "the refill terms";
    s.Run(0.5f);
  }
};

}  // namespace

TEST_F(HomePopupsE2E, GoldThenAdvertRefillsMoveTheWalletAndTheAdvertCoolsDown) {
  FirstStart();
  sorrel_test::GameSession s(server.BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 15)) << "start screen";
  s.Run(1);
  const double gold = ServerBalance("gold"), energy = ServerBalance("energy");
  ASSERT_GE(gold, 10);
  EXPECT_EQ(Text("UI/ScreenStart/TopBar/PanelGold/TxtValue"), ZEV::TextFormat::General(static_cast<float>(gold)));

  OpenEnergyPopup(s);
  auto* popup = ZEV::Pool::Get<ZEV::PopupMoreEnergy>();
  EXPECT_TRUE(popup->CanRefillByGold());
  EXPECT_EQ(Text("UI/Popups/PopupMoreEnergy/MainPanel/CostMoreEnergy/TxtValue"), "x10");
  EXPECT_EQ(Text("UI/Popups/PopupMoreEnergy/MainPanel/CardGold/TxtValue"), "+20");

  {
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
    ASSERT_TRUE(renderer);
    s.Step();
    const auto path = dir.Path() / "energy-popup.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    if (const char* keep = getenv("SORREL_E2E_SHOT"))
      std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::media::Texture::Load(path.string());
    ASSERT_TRUE(shot);
    EXPECT_GT(sorrel_test::DistinctColours(*shot), 3u) << "the open popup is drawn";
  }

  auto* fly = ZEV::Pool::Get<ZEV::UIFlyEffect>();
  ASSERT_NE(fly, nullptr);
  engine::Node* iconTemplate = fly->Template()->GetNode();
  ASSERT_TRUE(engine::ui::Click(nullptr, BY_GOLD));
  ASSERT_TRUE(s.RunUntil([&] { return fly->CountFlying() > 0; }, 10)) << "the refresh flies the icons";
  EXPECT_EQ(fly->CountFlying(), 20u) << "ten to each panel whose balance changed";
  EXPECT_DOUBLE_EQ(ServerBalance("gold"), gold - 10);
  EXPECT_DOUBLE_EQ(ServerBalance("energy"), energy + 20);
  EXPECT_EQ(Text("UI/ScreenStart/TopBar/PanelGold/TxtValue"), ZEV::TextFormat::General(static_cast<float>(gold - 10)));
  EXPECT_EQ(Text("UI/ScreenStart/TopBar/PanelEnergy/TxtValue"),
            ZEV::TextFormat::General(static_cast<float>(energy + 20)));
  ASSERT_TRUE(s.RunUntil([] { return !Shown(POPUP); }, 2)) << "the popup closed";
  ASSERT_TRUE(s.RunUntil([&] { return fly->CountFlying() == 0; }, 3)) << "the icons landed";
  engine::NodePool& pool = engine::NodePool::Of(s.app.GetScene());
  EXPECT_EQ(pool.CountIdle(iconTemplate), pool.CountMade(iconTemplate)) << "every icon is back in the pool";

  // The advert refill: the desktop advert plays, its reward comes with the end, +10 energy.
  auto* hub = ::Controllers::Get<ZEV::ServicesController>();
  ASSERT_TRUE(s.RunUntil([&] { return hub->IsRewardLoaded(); }, 10)) << "a rewarded advert is loaded";
  OpenEnergyPopup(s);
  ASSERT_TRUE(popup->btnBuyByAds->IsInteractable());
  ASSERT_TRUE(engine::ui::Click(nullptr, BY_ADS));
  ASSERT_TRUE(s.RunUntil([] { return Shown(ADVERT_CLOSE); }, 10)) << "the advert played to its end";
  ASSERT_TRUE(engine::ui::Click(nullptr, ADVERT_CLOSE));
  ASSERT_TRUE(s.RunUntil([] { return !Shown(POPUP); }, 10)) << "the popup closed after the refill";
  EXPECT_DOUBLE_EQ(ServerBalance("energy"), energy + 30);
  ASSERT_TRUE(s.RunUntil([&] { return Text("UI/ScreenStart/TopBar/PanelEnergy/TxtValue") ==
                                      ZEV::TextFormat::General(static_cast<float>(energy + 30)); },
                         5));

  // The next opening shows the cool-down, the advert button off.
  s.Run(1);
  OpenEnergyPopup(s);
  EXPECT_FALSE(popup->btnBuyByAds->IsInteractable());
  EXPECT_TRUE(Shown("UI/Popups/PopupMoreEnergy/MainPanel/TxtRefillCountdown"));
  EXPECT_FALSE(Shown("UI/Popups/PopupMoreEnergy/MainPanel/TxtShowAds"));
  EXPECT_EQ(Text("UI/Popups/PopupMoreEnergy/MainPanel/TxtRefillCountdown").rfind("Next:\n00:00:", 0), 0u);
}

TEST_F(HomePopupsE2E, TheSettingsFeedbackWritesTheSupportLogAndOpensTheSupportMail) {
  FirstStart();
  std::vector<std::string> opened;
  struct OpenerGuard {
    ~OpenerGuard() { engine::Application::SetUrlOpener(nullptr); }
  } guard;
  engine::Application::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  sorrel_test::GameSession s(server.BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 15)) << "start screen";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenStart/ScreenMainBar/BtnSetting"));
  ASSERT_TRUE(s.RunUntil([] { return Shown("UI/Popups/PopupSetting"); }, 2)) << "the settings popup";
  s.Run(0.5f);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/Popups/PopupSetting/MainPanel/BtnFeedback"));
  ASSERT_TRUE(s.RunUntil([&] { return !opened.empty(); }, 5)) << "the support mail";
  s.Run(0.5f);
  ASSERT_EQ(opened.size(), 1u) << "one mail per tap";
  EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u) << opened[0];
  const std::string log = engine::Files::ReadAll(dir.Path() / "log.txt").value_or("");
  EXPECT_NE(log.find("\n\nDevice Info:\n"), std::string::npos) << "the gathered support data is in the log";
}
