#pragma once
// "reward_ad_hs_box": The rewarded advert for an HS suggestion or option was watched.
#include <string>

#include "services/TrackingEvent/PositionBox.h"

namespace ZEV::TrackingEvent {

class RewardAdHSBox : public PositionBox {
public:
  std::string Name() const override { return "reward_ad_hs_box"; }
};

}  // namespace ZEV::TrackingEvent
