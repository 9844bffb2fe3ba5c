/*
 * Asks for the services hub, the game data and the UI group anew on each event, and has a fallback
 * for any of them being null. The end-level path hands the hub a callback that raises CHAT_SCREEN,
 * or runs it directly without a hub, so the flow goes on without adverts. The banner path turns a
 * height in screen pixels into canvas units and passes it to the scene's BannerAdsUI components;
 * in the editor it also runs at start.
 */
#include "services/AdsController.h"

#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "services/BannerAdsUI.h"
#include "services/IAdsService.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

bool IsEditorHub(ServicesController* hub) { return hub && hub->config && hub->config->isEditor; }

// The UI canvas's scaler: the group's own, else the one on its canvas.
const engine::ui::CanvasScaler* UiScaler(UIGroup* ui) {
  if (!ui) return nullptr;
  if (auto* scaler = ui->canvasScaler.Get()) return scaler;
  if (auto* canvas = ui->canvas.Get()) return canvas->GetNode()->GetComponent<engine::ui::CanvasScaler>();
  return nullptr;
}

}  // namespace

void AdsController::LocateController() { ::Controllers::Add<AdsController>(this); }

bool AdsController::IsActive() { return gameObject() && gameObject()->ActiveSelf(); }

void AdsController::BehaviourStart() {
  // The editor uses a fixed height, so the areas can be sized without waiting for
  // LOAD_BANNER_DONE.
  if (IsEditorHub(Services())) UpdateWhiteBannerSize();
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  if (gameEvent == EventList::GamePlay::END_LEVEL_ADS)
    ShowEndLevelAds();
  else if (gameEvent == EventList::Service::LOAD_BANNER_DONE)
    UpdateWhiteBannerSize();
}

void AdsController::ShowEndLevelAds() {
  // Created on first use and reused for later levels; it captures nothing, so it holds no pointer
  // to this controller.
  if (!m_OnEndLevelClose)
    m_OnEndLevelClose = [] { EventController::RaiseEvent(EventList::GamePlay::CHAT_SCREEN); };
  ServicesController* hub = Services();
  if (!hub) {
    engine::Log::Warning("No services hub for the end-level advert");
    m_OnEndLevelClose();
    return;
  }
  const ZEV::Game* game = Game();
  hub->ShowFullAdsWithTime(game ? game->timeDelayFullAds : 0, m_OnEndLevelClose, nullptr, "");
}

void AdsController::UpdateWhiteBannerSize() {
  engine::Log::Warning("UpdateWhiteBannerSize");
  ServicesController* hub = Services();
  IAdsService* ads = hub ? hub->Ads() : nullptr;
  const float h = IsEditorHub(hub) ? EDITOR_BANNER_HEIGHT : (ads ? ads->GetBannerHeight() : 0);
  engine::Log::Warning("screen DPI: " + std::to_string(engine::DeviceInfo::ScreenDpi()));
  engine::ui::UiSystem* system = engine::ui::UiSystem::Current();
  const engine::Vec2 screen = system ? system->ScreenSize() : engine::ui::UiSystem::DEFAULT_SCREEN_SIZE;
  // The safe area is only logged; the scale below uses the full screen height.
  const float safeHeight = system ? system->SafeArea().height : screen.y;
  const engine::ui::CanvasScaler* scaler = UiScaler(UI());
  const float refHeight = scaler ? scaler->referenceResolution.y : 1920;
  engine::Log::Warning("bannerHeight: " + std::to_string(h));
  engine::Log::Warning("Screen.safeArea.height: " + std::to_string(safeHeight));
  engine::Log::Warning("screen height: " + std::to_string(screen.y));
  engine::Log::Warning("canvasScaler ref height: " + std::to_string(refHeight));
  // Guards the division below; the negated comparison catches NaN as well as 0.
  if (!(screen.y > 0)) {
    engine::Log::Warning("UpdateWhiteBannerSize: no screen height; the banner areas keep their size");
    return;
  }
  // For example, 150 pixels on a screen 2400 high with a reference height of 1920 give 150 x 0.8 =
  // 120 units. Outside the editor, h is 0 without an advert service, so the areas get size 0.
  const float s = h * (refHeight / screen.y);
  engine::Log::Warning("scaleBannerHeight: " + std::to_string(s));
  engine::App* app = engine::App::Current();
  if (!app) return;
  std::vector<BannerAdsUI*> areas;
  app->GetScene().FindObjectsOfType(areas, true);
  for (BannerAdsUI* area : areas) area->SetSize(s);
}

}  // namespace ZEV
