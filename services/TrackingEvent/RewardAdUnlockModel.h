#pragma once
// "reward_ad_unlockmodel": a rewarded advert unlocked a picture style; the raiser sets that style,
// which is sent as "style_name" in place of the tracked companion's.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class RewardAdUnlockModel : public GirlFriend {
public:
  std::string Name() const override { return "reward_ad_unlockmodel"; }
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("style_name", styleName);
    return params;
  }

  std::string styleName;
};

}  // namespace ZEV::TrackingEvent
