#pragma once
// "watch_reward_ads": A rewarded advert was watched.
#include <string>
#include <utility>

#include "services/TrackingEvent/WatchAds.h"

namespace ZEV::TrackingEvent {

class WatchRewardAds : public WatchAds {
public:
  explicit WatchRewardAds(std::string positionName) : WatchAds(std::move(positionName)) {}
  std::string Name() const override { return "watch_reward_ads"; }
};

}  // namespace ZEV::TrackingEvent
