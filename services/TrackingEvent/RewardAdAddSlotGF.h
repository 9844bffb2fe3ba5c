#pragma once
// "reward_ad_add_slot_gf": the rewarded advert for a companion slot was watched; "count_gf" is
// written again (same value as the player parameter, same place).
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class RewardAdAddSlotGF : public GirlFriend {
public:
  std::string Name() const override { return "reward_ad_add_slot_gf"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
