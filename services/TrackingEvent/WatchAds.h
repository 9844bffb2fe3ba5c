#pragma once
// Base of the advert-watched events: where the advert was shown, as "position_name".
#include <string>
#include <utility>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class WatchAds : public GirlFriend {
public:
  explicit WatchAds(std::string positionName) : positionName(std::move(positionName)) {}
  std::string Name() const override { return "WATCH_ADS"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("position_name", positionName);
    return params;
  }

  std::string positionName;
};

}  // namespace ZEV::TrackingEvent
