#pragma once
// The home screens on their own: the UI group with the start screen, the profile, the busy popup
// and the break-up popup, a toast, a bus with a listener that records every event, and a player
// record, run state and price list in Pool. No backend object: what needs one is tested end to
// end. The slot prices are 0, 0, 50 gold, 80 gold, one rewarded advert, 160 gold.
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "home/PopupConfirmBreakUp.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenStart.h"

namespace home_test {

// Hears the bus's events.
class EventLog : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { events.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
  std::vector<std::string> events;
};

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

    engine::Node* bus = Scene().CreateRoot("Bus");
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
  }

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
