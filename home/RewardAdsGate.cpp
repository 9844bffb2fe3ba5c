#include "home/RewardAdsGate.h"

#include "engine/kernel/Log.h"

namespace ZEV {

void RewardAdsGate::Show(std::function<void()> onRewarded) {
  (void)onRewarded;
  engine::Log::Warning("rewarded adverts are not available yet");
}

}  // namespace ZEV
