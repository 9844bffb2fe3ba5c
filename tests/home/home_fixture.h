#pragma once
// Shared set-up for the home screen tests: the screen fixture's canvas with the screen group on
// it, the popup group (with the busy popup), the toasts, a configuration with the drawn currency
// icons, and the bus with a listener that writes down every event it hears.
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

namespace home_test {

class EventLog : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  struct Heard {
    std::string name;
    ZEV::EventParam param;
  };
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam& param) override {
    heard.push_back({std::string(gameEvent), param});
  }
  int Count(std::string_view name) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.name == name; }));
  }
  std::vector<Heard> heard;
};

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
  }
  // Adds the busy popup last (over the others), then starts the scene: the bus locates the groups.
  void Build() {
    loading = ZEV::PopupLoading::Create(popupsNode);
    Start();
  }
  std::string ToastText() { return toasts->Notify()->TxtContent()->GetText(); }

  std::unique_ptr<ZEV::GameConfig> config;
  ZEV::PlayerSecret* player = nullptr;
  engine::Node* bus = nullptr;
  EventLog* events = nullptr;
  ZEV::UIGroup* uiGroup = nullptr;
  ZEV::ToastGroup* toasts = nullptr;
  engine::Node* popupsNode = nullptr;
  ZEV::GroupPopup* popups = nullptr;
  ZEV::PopupLoading* loading = nullptr;
};

}  // namespace home_test
