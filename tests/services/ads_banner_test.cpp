// The advert controller and the banner areas: sizing from the SDK's banner height, the clamps, the
// end-level interstitial, and the white banner canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/IEventListener.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "engine/kernel/Node.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "services/AdsController.h"
#include "services/BannerAds.h"
#include "services/BannerAdsUI.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services_fixture.h"

using namespace ZEV;

namespace {

// Stands in for the game's own listeners. It keeps the name of each event it receives, in order,
// so a test can count how often the bus delivered one. It answers only while its node is active in
// the hierarchy.
class Listener : public engine::Behaviour, public IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override { seen.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(seen.begin(), seen.end(), name)); }
  std::vector<std::string> seen;
};

class BannerAreaTest : public services_test::ServicesFixture {
public:
  void SetUp() override {
    ServicesFixture::SetUp();
    app = std::make_unique<engine::App>();
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    tweens = std::make_unique<engine::TweenSystem>(*app);
  }
  // The scene is cleared while the UI and tween systems still exist, so the nodes are gone before
  // the systems they used. Both systems were built on the app, so the app goes after them.
  void TearDown() override {
    app->GetScene().Clear();
    tweens.reset();
    ui.reset();
    app.reset();
    ServicesFixture::TearDown();
  }
  // The bus with the hub and the advert controller, and a UI canvas with two banner areas (the
  // second one inactive, with a layout element).
  void Build(bool isEditor = false, bool noAds = false) {
    // Everything is built and configured before the first frame is stepped, so tests set their SDK
    // script before calling this.
    engine::Node* bus = app->GetScene().CreateRoot("Bus");
    bus->AddComponent<EventController>();
    hub = bus->AddChild("Services")->AddComponent<ServicesController>();
    auto cfg = std::make_shared<ServicesConfig>();
    cfg->isEditor = isEditor;
    cfg->IsNoAds = noAds;
    cfg->ApplovinConfig = std::make_shared<AdsConfig>();
    cfg->ApplovinConfig->android = {"key", "inter-1", "banner-1", "reward-1"};
    hub->config = cfg;
    bus->AddChild("Ads")->AddComponent<AdsController>();
    listener = bus->AddChild("Listener")->AddComponent<Listener>();
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(app->GetScene(), "UI");
    canvas->GetNode()->AddComponent<UIGroup>()->canvas = canvas;
    first = engine::ui::CreateNode(canvas->GetNode(), "BannerArea")->GetNode()->AddComponent<BannerAdsUI>();
    engine::Node* hidden = engine::ui::CreateNode(canvas->GetNode(), "HiddenArea")->GetNode();
    hidden->AddComponent<engine::ui::LayoutElement>();
    second = hidden->AddComponent<BannerAdsUI>();
    // Makes the second area 20 units taller than the first for the same banner, which shows that
    // the offset is added per area.
    second->offset = 20;
    // Switched off before any frame runs, so a size it gets later can only come from code that
    // also reaches inactive areas.
    hidden->SetActive(false);
    // Six frames are 0.6 seconds, enough for the SDK's answers and the callbacks they post to
    // arrive.
    Frames(6);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->Step(0.1f);
  }
  // Needs a layout rectangle on the area's node, since the result of the lookup is used without a
  // check. The bare node in the bounds test is therefore read through its layout element.
  static float Height(BannerAdsUI* area) {
    return area->GetNode()->GetComponent<engine::ui::RectTransform>()->SizeDelta().y;
  }

  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::TweenSystem> tweens;
  ServicesController* hub = nullptr;
  Listener* listener = nullptr;
  BannerAdsUI* first = nullptr;
  BannerAdsUI* second = nullptr;
};

TEST_F(BannerAreaTest, AReadyBannerSizesEveryAreaInactiveOnesToo) {
  ads->bannerHeight = 50;
  ads->density = 2;  // 100 pixels on a 960-pixel-high window of a 1920-unit canvas
  Build();
  EXPECT_EQ(listener->Count(EventList::Service::LOAD_BANNER_DONE), 1);
  EXPECT_FLOAT_EQ(Height(first), 200);
  // The same 200 units (100 x 1920 / 960) plus the offset of 20, although the node is inactive.
  EXPECT_FLOAT_EQ(Height(second), 220);
  auto* layout = second->GetNode()->GetComponent<engine::ui::LayoutElement>();
  // The layout element gets the same height as the rectangle, so a layout group can't squeeze the
  // area below the banner.
  EXPECT_FLOAT_EQ(layout->MinHeight(), 220);
}

TEST_F(BannerAreaTest, TheEditorSizesTheAreasAtStartFromItsOwnHeight) {
  Build(true);
  EXPECT_FLOAT_EQ(Height(first), 300);  // 150 x 1920 / 960
}

TEST_F(BannerAreaTest, NoScreenHeightLeavesTheAreasAsTheyAre) {
  // With the SDK's start never answered, no banner arrives to resize the areas, and the direct
  // call below is the only thing that could change them.
  ads->answerInit = false;
  Build();
  // A height of 0 gives no usable ratio of canvas units to pixels, so the update has to leave the
  // old size standing.
  ui->SetScreenSize({540, 0});
  const float before = Height(first);
  Controllers::Get<AdsController>()->UpdateWhiteBannerSize();
  EXPECT_FLOAT_EQ(Height(first), before);
}

TEST_F(BannerAreaTest, AreasStayBetweenTheirBoundsAndALayoutElementAloneGetsTheMinimum) {
  ads->answerInit = false;
  Build();
  // The offset is added first and the sum is then held between 100 and 400: 30 + 60 = 90 becomes
  // 100, 50 + 200 stays 250, and -50 + 120 = 70 becomes 100.
  struct {
    float offset, size, expected;
  } cases[] = {{0, 0, 100}, {0, 500, 400}, {30, 60, 100}, {50, 200, 250}, {-50, 120, 100}};
  for (auto c : cases) {
    first->offset = c.offset;
    first->SetSize(c.size);
    EXPECT_FLOAT_EQ(Height(first), c.expected) << c.offset << "+" << c.size;
  }
  engine::Node* bare = app->GetScene().CreateRoot("Bare");  // no layout rectangle
  auto* layout = bare->AddComponent<engine::ui::LayoutElement>();
  bare->AddComponent<BannerAdsUI>()->SetSize(180);
  EXPECT_FLOAT_EQ(layout->MinHeight(), 180);
  // Sizing must work with what the node has and not add a rectangle to it.
  EXPECT_EQ(bare->GetComponent<engine::ui::RectTransform>(), nullptr);
}

TEST_F(BannerAreaTest, TheEndOfALevelWithAdvertsOffOpensTheChatAtOnce) {
  Build(false, true);
  EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
  // No frame is stepped after the event, so the chat must be opened inside the raise itself.
  EXPECT_EQ(listener->Count(EventList::GamePlay::CHAT_SCREEN), 1);
}

TEST_F(BannerAreaTest, TheEndOfALevelShowsADueInterstitialThenOpensTheChat) {
  Build();
  // The least time in seconds between two interstitials. None has been shown yet, so the first one
  // is due at once.
  Pool::Get<ZEV::Game>()->timeDelayFullAds = 60;
  EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
  ASSERT_TRUE(ads->showing);
  // The chat waits for the advert to close. Opening it here as well would raise the event twice
  // for one level.
  EXPECT_EQ(listener->Count(EventList::GamePlay::CHAT_SCREEN), 0);
  ads->Complete();
  Frames(3);
  EXPECT_EQ(listener->Count(EventList::GamePlay::CHAT_SCREEN), 1);
  // Only 0.3 seconds have passed since the advert closed, far less than 60, so the chat opens in
  // the same call.
  EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);  // within the minute: none
  EXPECT_FALSE(ads->showing);
  EXPECT_EQ(listener->Count(EventList::GamePlay::CHAT_SCREEN), 2);
}

TEST_F(BannerAreaTest, TheWhiteBannerCanvasIsMadeOnceAndTakesTheBannerHeight) {
  ads->bannerHeight = 60;
  Build();
  hub->ShowWhiteBanner();
  // The second call must find the canvas made by the first. A second canvas would make the count
  // below 2.
  hub->ShowWhiteBanner();
  std::vector<BannerAds*> banners;
  app->GetScene().FindObjectsOfType(banners, true);
  ASSERT_EQ(banners.size(), 1u);
  auto* rect = banners[0]->GetNode()->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 120);  // 60 pixels on a canvas of scale 0.5
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 0);
  // This setter takes canvas units as they are, without scaling: 33 stays 33, while the 60 pixels
  // above became 60 / 0.5 = 120.
  banners[0]->SetBannerHeight(33);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 33);
}

}  // namespace
