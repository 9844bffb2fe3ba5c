// The services hub's advert door: interstitials with and without the cool-down, rewarded adverts
// and their three outcomes, readiness, the banner and its height, the 3-second background reload
// and the per-view analytics. The cool-down is measured in real time from the last shown
// interstitial (or watched rewarded advert) of this run.
#include <algorithm>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "services/AdjustAnalyticModule.h"
#include "services/BannerAds.h"
#include "services/IAdsService.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void Call(const ServicesController::Action& action) {
  if (action) action();
}

}  // namespace

bool ServicesController::IsInterstitialOn() {
  return !(config && config->IsNoAds) && !GetServiceData()->isNoAds;
}

// ---- start -------------------------------------------------------------------------------------

void ServicesController::OnInitAdDone() {
  if (!m_Ads) return;
  std::weak_ptr<bool> alive = m_Alive;
  m_Ads->Load(bannerPos, [alive](const AdsEventArgs& result) {
    if (!alive.expired() && result.isSuccess) EventController::RaiseEvent(EventList::Service::LOAD_BANNER_DONE);
  });
  SetActiveBanner(bannerPos, true);
  if (m_IsReloadingAds) return;
  m_IsReloadingAds = true;
  StartRoutine(IEReloadAds());
}

engine::Routine ServicesController::IEReloadAds() {
  for (;;) {
    m_Ads->Load(AdsEnum::REWARD, nullptr);
    if (!GetServiceData()->isNoAds) m_Ads->Load(AdsEnum::INTERSTITIAL, nullptr);
    co_await engine::WaitForSecondsRealtime{ADS_RELOAD_INTERVAL};
  }
}

// ---- interstitials -----------------------------------------------------------------------------

void ServicesController::ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback,
                                     const std::string& position) {
  Init();
  if (!IsInterstitialOn()) {
    engine::Log::Info("show full ads");
    Call(closeCallback);
    return;
  }
  if (!m_Ads) {  // asked before the services were set up: nothing can show
    Call(cantShowCallback);
    Call(closeCallback);
    return;
  }
  m_Ads->Show(AdsEnum::INTERSTITIAL, [this, alive = std::weak_ptr<bool>(m_Alive), closeCallback, canShowCallback,
                                      cantShowCallback, position](const AdsEventArgs& result) {
    if (alive.expired()) return;
    if (result.isSuccess) {
      PushEvent(SHOW_FULL_AD, position, 1, EventParams{});
      if (m_AdjustAnalytic) m_AdjustAnalytic->PushEventFullAd();
      lastFullAdsTime = Now();
      const int n = GetEventCount(SHOW_FULL_AD);
      if (n >= 1 && n <= 100 && n % GetMilestone(n) == 0) PushEvent("inter_" + std::to_string(n), 1, EventParams{});
      Call(canShowCallback);
    } else {
      Call(cantShowCallback);
    }
    Call(closeCallback);
  });
}

void ServicesController::ShowFullAds(const std::string& position, Action closeCallback) {
  ShowFullAds(std::move(closeCallback), nullptr, nullptr, position);
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback,
                                             const std::string& position) {
  Init();
  if (IsInterstitialOn() && (lastFullAdsTime < 0 || Now() - lastFullAdsTime >= timeCondition)) {
    ShowFullAds(std::move(closeCallback), std::move(canShowCallback), nullptr, position);
    return true;
  }
  Call(closeCallback);
  return false;
}

void ServicesController::ShowFullAdsWithTime(float timeCondition, const std::string& position, Action closeCallback) {
  ShowFullAdsWithTime(timeCondition, std::move(closeCallback), nullptr, position);
}

bool ServicesController::IsCanShowFullAds() {
  IAdsService* ads = Ads();
  return ads && ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
  if (lastFullAdsTime < 0) return IsCanShowFullAds();
  return Now() - lastFullAdsTime >= timeCondition && IsCanShowFullAds();
}

void ServicesController::ResetTimeShowFullAds() { lastFullAdsTime = Now(); }

// ---- rewarded adverts --------------------------------------------------------------------------

void ServicesController::ShowRewardAds(Action closeCallback, Action skipCallback, bool isResetInterCD,
                                       Action hideCallBack) {
  Init();
  const ServiceData* record = Pool::Get<ServiceData>();
  if (IsEditor() || (config && config->IsNoAds) || (record && record->isNoAdsReward)) {
    Call(closeCallback);
    return;
  }
  if (!IsRewardLoaded()) {
    ToastGroup* toasts = Pool::Get<ToastGroup>();
    if (ToastNotify* toast = toasts ? toasts->Notify() : nullptr)
      toast->ShowAdsNotReady();
    else
      engine::Log::Warning("reward ads not ready and no toast to say so");
    return;
  }
  engine::Log::Info("Show reward ads");
  m_Ads->Show(AdsEnum::REWARD, [this, alive = std::weak_ptr<bool>(m_Alive), closeCallback, skipCallback,
                                isResetInterCD, hideCallBack](const AdsEventArgs& result) {
    if (alive.expired()) return;
    if (result.isSuccess) {
      if (isResetInterCD) lastFullAdsTime = Now();
      if (m_AdjustAnalytic) m_AdjustAnalytic->PushEventRewardAd();
      PushEvent(SHOW_REWARD_AD, 1, EventParams{});
      const int n = GetEventCount(SHOW_REWARD_AD);
      const int step = GetMilestone(n) / 2;
      if (n >= 1 && n <= 100 && n % step == 0) PushEvent("reward_" + std::to_string(n), 1, EventParams{});
    }
    if (result.isHide)
      Call(hideCallBack);
    else if (!result.isSuccess || result.isSkip)
      Call(skipCallback);
    else
      Call(closeCallback);
  });
}

bool ServicesController::IsRewardLoaded() {
  if (IsEditor()) return true;
  IAdsService* ads = Ads();
  return ads && ads->IsLoaded(AdsEnum::REWARD);
}

bool ServicesController::IsInterLoaded() {
  if (IsEditor()) return true;
  IAdsService* ads = Ads();
  return ads && ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

int ServicesController::GetMilestone(int number) {
  int value = 10;
  while (number / value >= 10 && value < 1000000000) value *= 10;
  return value;
}

// ---- banner ------------------------------------------------------------------------------------

void ServicesController::SetActiveBanner(AdsEnum position, bool isActive) {
  Init();
  if (GetServiceData()->isNoAds && isActive) return;
  if (!m_Ads) return;
  if (isActive)
    m_Ads->Show(position, nullptr);
  else
    m_Ads->Hide(position);
}

void ServicesController::ActiveNoAds(bool isActive) {
  GetServiceData()->isNoAds = isActive;
  SaveData();
  SetActiveBanner(bannerPos, !isActive);
}

float ServicesController::GetBannerHeight(const engine::ui::CanvasScaler* canvasScaler) {
  Init();
  engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
  const engine::Vec2 screen = ui ? ui->ScreenSize() : engine::ui::UiSystem::DEFAULT_SCREEN_SIZE;
  float scale = 1;
  if (canvasScaler) {
    const auto* canvas = canvasScaler->GetNode()->GetComponent<engine::ui::Canvas>();
    scale = canvas ? canvas->ScaleFactor() : canvasScaler->ComputeScale(screen);
  }
  // A canvas that was never laid out (headless) has no scale yet: count it as 1.
  if (!(scale > 0)) scale = 1;
  const float height = m_Ads ? m_Ads->GetBannerHeight() : 0;
  engine::Log::Info("banner height: " + std::to_string(height) + " canvas scale: " + std::to_string(scale));
  const std::string model = engine::DeviceInfo::DeviceModel();
  const bool tall = screen.x > 0 && screen.y / screen.x > 2;
  const bool exempt = model == "iPhone10,3" || model == "iPhone10,6" || model == "iPhone11,2";
  const float factor = tall && !exempt ? 1.2f : 1.0f;
  // The safe area's bottom inset, where a bottom banner sits.
  float inset = 0;
  if (ui) {
    const engine::Rect safe = ui->SafeArea();
    inset = std::max(0.0f, screen.y - (safe.y + safe.height));
  }
  return factor * (inset + height / scale);
}

void ServicesController::ShowWhiteBanner() {
  engine::App* app = engine::App::Current();
  if (!app) return;
  BannerAds* banner = BannerAds::FindOrCreateWhiteBanner(app->GetScene());
  if (!banner) return;
  const auto* scaler = banner->GetNode()->Parent()->GetComponent<engine::ui::CanvasScaler>();
  banner->SetBannerHeight(GetBannerHeight(scaler));
}

}  // namespace ZEV
