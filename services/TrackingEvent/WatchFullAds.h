#pragma once
// "watch_full_ads": An interstitial advert was started or shown.
#include <string>
#include <utility>

#include "services/TrackingEvent/WatchAds.h"

namespace ZEV::TrackingEvent {

class WatchFullAds : public WatchAds {
public:
  explicit WatchFullAds(std::string positionName) : WatchAds(std::move(positionName)) {}
  std::string Name() const override { return "watch_full_ads"; }
};

}  // namespace ZEV::TrackingEvent
