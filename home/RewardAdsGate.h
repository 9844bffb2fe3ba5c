#pragma once
// The one way home screens charge a rewarded advert: the guarded action runs only when the advert
// was watched to the end (the interstitial cool-down restarting); skipped, closed early or not
// ready, nothing runs (the advert door shows its own notice).
#include <functional>

namespace ZEV {

class RewardAdsGate {
public:
  static void Show(std::function<void()> onRewarded);
};

}  // namespace ZEV
