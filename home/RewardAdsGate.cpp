/*
 * Hands the caller's action to the services hub's rewarded advert; with no hub it logs a warning
 * and drops the action unrun.
 */
#include "home/RewardAdsGate.h"

#include "core/Controllers.h"
#include "engine/kernel/Log.h"
#include "services/ServicesController.h"

namespace ZEV {

void RewardAdsGate::Show(std::function<void()> onRewarded) {
  ServicesController* hub = ::Controllers::Get<ServicesController>();
  if (!hub) {
    engine::Log::Warning("no services hub to show a rewarded advert");
    return;
  }
  hub->ShowRewardAds(std::move(onRewarded), nullptr, true);
}

}  // namespace ZEV
