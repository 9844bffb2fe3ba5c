#pragma once
// The home screens on their own: the UI group with the start screen, the profile, the busy popup
// and the break-up popup, a toast, a bus with a listener that records every event, and a player
// record, run state and price list in Pool. No backend object: what needs one is tested end to
// end. The slot prices are 0, 0, 50 gold, 80 gold, one rewarded advert, 160 gold. AddAdvertHub
// adds the services hub over the scripted advert SDK, for the roads that cost an advert.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EconomyDataConfig.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/IEventListener.h"
#include "core/PopupLoading.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "core/screen_fixture.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/platform/FakeAdMediationSdk.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "home/PopupConfirmBreakUp.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenStart.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/TempDataDir.h"
#include "event_log.h"

namespace home_test {

class HomeScreensTest : public core_test::ScreenFixture {
protected:
  using Currency = ZEV::PlayerSecret::CurrencyType;

  void SetUp() override {
    ScreenFixture::SetUp();
    player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    game = ZEV::Pool::Get<ZEV::Game>();
    game->EmptyGF = std::make_shared<ZEV::GirlFriend>();
    game->EmptyGF->id = -1;
    config = std::make_unique<ZEV::GameConfig>();
    config->economyDataConfig = std::make_unique<ZEV::EconomyDataConfig>();
    SetSlotPrices({{Currency::gold, 0}, {Currency::gold, 0}, {Currency::gold, 50}, {Currency::gold, 80},
                   {Currency::rewardAds, 1}, {Currency::gold, 160}});
    ZEV::Pool::Set(config.get());

    bus = Scene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    events = bus->AddChild("EventLog")->AddComponent<EventLog>();

    uiGroup = root->AddComponent<ZEV::UIGroup>();
    uiGroup->canvas = canvas;
    start = ZEV::ScreenStart::Create(root);
    profile = ZEV::ScreenMainMenu::Create(root);
    engine::Node* popupsNode = engine::ui::CreateStretchedNode(root, "Popups")->GetNode();
    popups = popupsNode->AddComponent<ZEV::GroupPopup>();
    breakUp = ZEV::PopupConfirmBreakUp::Create(popupsNode);
    busy = ZEV::PopupLoading::Create(popupsNode);
    engine::ui::Canvas* toastCanvas = engine::ui::CreateCanvas(Scene(), "Toasts", 30);
    toasts = toastCanvas->GetNode()->AddComponent<ZEV::ToastGroup>();
    ZEV::ToastNotify::Create(toastCanvas->GetNode());
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    config.reset();
    engine::PlatformSdks::Reset();
  }

  // The services hub with the scripted advert SDK (call before Boot); ReadyReward() has a
  // rewarded advert ready, ads->Complete() / Skip() end a shown one.
  void AddAdvertHub() {
    engine::PlatformSdks::SetAnalytics(std::make_shared<engine::FakeAnalyticsSdk>());
    engine::PlatformSdks::SetSocial(std::make_shared<engine::FakeSocialSdk>());
    engine::PlatformSdks::SetAttribution(std::make_shared<engine::FakeAttributionSdk>());
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(std::make_shared<engine::FakeAdvertisingId>());
    ads = std::make_shared<engine::FakeAdMediationSdk>();
    ads->answerLoads = false;  // nothing is ready until a test says so
    engine::PlatformSdks::SetAdMediation(ads);
    hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    auto services = std::make_shared<ZEV::ServicesConfig>();
    services->ApplovinConfig = std::make_shared<ZEV::AdsConfig>();
    services->ApplovinConfig->android = {"key", "inter-1", "banner-1", "reward-1"};
    hub->config = services;
    hub->onPushEvent = [this](const std::string& name) { pushed.push_back(name); };
  }
  void ReadyReward() { ads->SetReady(engine::FakeAdMediationSdk::Kind::Rewarded, "reward-1"); }
  int Pushed(std::string_view name) const { return static_cast<int>(std::count(pushed.begin(), pushed.end(), name)); }

  void SetSlotPrices(const std::vector<std::pair<Currency, float>>& prices) {
    auto& costs = config->economyDataConfig->config.slotGirlfriendCost;
    costs.clear();
    for (const auto& [currency, value] : prices) {
      ZEV::EconomyIAPConfig entry;
      entry.code = "slot_" + std::to_string(costs.size() + 1);
      entry.prices.push_back({currency, value});
      costs.push_back(entry);
    }
  }
  // The scene running, every group registered.
  void Boot() {
    Start();
    uiGroup->LocateGroup();
    uiGroup->LocateGroupPopup();
    toasts->LocateGroup();
    Run(0.1f);
  }
  std::shared_ptr<ZEV::GirlFriend> AddCompanion(int64_t id, const std::string& name, int pictures = 1) {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = id;
    gf->firstName = name;
    for (int i = 0; i < pictures; ++i) gf->listImageUrl.push_back("http://pictures.invalid/" + name + std::to_string(i) + ".png");
    if (pictures > 0) gf->avatar = gf->listImageUrl.front();
    player->listGirlFriend.push_back(gf);
    return gf;
  }
  // What a row element shows, from the paths of its parts.
  static std::string Slot(int row, int element) {
    return "UI/ScreenStart/Scroller/Content/GF " + std::to_string(row) + "/GFCard" + std::to_string(element);
  }
  static bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }
  std::string ToastText() const {
    engine::ui::Text* text = toasts->Notify() ? toasts->Notify()->TxtContent() : nullptr;
    return text && toasts->Notify()->gameObject()->ActiveSelf() ? text->GetText() : std::string();
  }

  sorrel_test::TempDataDir dir{"home"};
  engine::Node* bus = nullptr;
  ZEV::ServicesController* hub = nullptr;
  std::shared_ptr<engine::FakeAdMediationSdk> ads;
  std::vector<std::string> pushed;
  ZEV::PlayerSecret* player = nullptr;
  ZEV::Game* game = nullptr;
  std::unique_ptr<ZEV::GameConfig> config;
  EventLog* events = nullptr;
  ZEV::UIGroup* uiGroup = nullptr;
  ZEV::ScreenStart* start = nullptr;
  ZEV::ScreenMainMenu* profile = nullptr;
  ZEV::GroupPopup* popups = nullptr;
  ZEV::PopupConfirmBreakUp* breakUp = nullptr;
  ZEV::PopupLoading* busy = nullptr;
  ZEV::ToastGroup* toasts = nullptr;
};

}  // namespace home_test
