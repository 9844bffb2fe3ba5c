#pragma once
// Shared set-up for the home screen tests: the screen fixture's canvas with the screen group on
// it, the popup group (with the busy popup), the toasts, a configuration with the drawn currency
// icons, and the bus with a listener that writes down every event it hears; on request the
// services hub with a scripted analytics SDK. Bus events and analytics pushes go, in order, into
// one journal ("event:NAME", "push:NAME"; the hub's own "Service." ticks are left out).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/IEventListener.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "core/screen_fixture.h"
#include "data/PlayerSecret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "services/ServicesController.h"
#include "support/TempDataDir.h"
#include "event_log.h"

namespace home_test {

class HomeFixture : public core_test::ScreenFixture {
protected:
  using Currency = ZEV::PlayerSecret::CurrencyType;

  void SetUp() override {
    ScreenFixture::SetUp();
    config = std::make_unique<ZEV::GameConfig>();
    config->economyDataConfig->spr_currencyCoin = ZEV::ScreenLayout::IconSprite(ZEV::ScreenLayout::Icon::Coin);
    config->economyDataConfig->spr_currencyEnergy = ZEV::ScreenLayout::IconSprite(ZEV::ScreenLayout::Icon::Energy);
    ZEV::Pool::Set<ZEV::GameConfig>(config.get());
    player = ZEV::Pool::Get<ZEV::PlayerSecret>();

    bus = Scene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    events = bus->AddChild("EventLog")->AddComponent<EventLog>();
    uiGroup = root->AddComponent<ZEV::UIGroup>();
    uiGroup->canvas = canvas;
    engine::Node* toastNode = engine::ui::CreateNode(root, "Toasts")->GetNode();
    toasts = toastNode->AddComponent<ZEV::ToastGroup>();
    ZEV::ToastNotify::Create(toastNode);
    popupsNode = engine::ui::CreateStretchedNode(root, "Popups")->GetNode();
    popups = popupsNode->AddComponent<ZEV::GroupPopup>();
    events->journal = &journal;
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    engine::PlatformSdks::Reset();
  }
  // The services hub on the bus, its analytics going to a scripted SDK (call before Build).
  void AddHub() {
    analytics = std::make_shared<engine::FakeAnalyticsSdk>();
    engine::PlatformSdks::SetAnalytics(analytics);
    engine::PlatformSdks::SetSocial(std::make_shared<engine::FakeSocialSdk>());
    engine::PlatformSdks::SetAttribution(std::make_shared<engine::FakeAttributionSdk>());
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(std::make_shared<engine::FakeAdvertisingId>());
    hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    hub->onPushEvent = [this](const std::string& name) { journal.push_back("push:" + name); };
  }
  // The last event the analytics SDK received, and one of its parameters.
  const engine::FakeAnalyticsSdk::Event* LastPushed(const std::string& name) const {
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }
  // Adds the busy popup last (over the others), then starts the scene: the bus locates the groups.
  void Build() {
    loading = ZEV::PopupLoading::Create(popupsNode);
    Start();
    if (hub) Run(0.3f);  // the analytics SDK reports ready
    journal.clear();
  }
  std::string ToastText() { return toasts->Notify()->TxtContent()->GetText(); }

  sorrel_test::TempDataDir dir{"home"};
  std::unique_ptr<ZEV::GameConfig> config;
  ZEV::PlayerSecret* player = nullptr;
  engine::Node* bus = nullptr;
  EventLog* events = nullptr;
  ZEV::UIGroup* uiGroup = nullptr;
  ZEV::ToastGroup* toasts = nullptr;
  engine::Node* popupsNode = nullptr;
  ZEV::GroupPopup* popups = nullptr;
  ZEV::PopupLoading* loading = nullptr;
  ZEV::ServicesController* hub = nullptr;
  std::shared_ptr<engine::FakeAnalyticsSdk> analytics;
  std::vector<std::string> journal;
};

}  // namespace home_test
