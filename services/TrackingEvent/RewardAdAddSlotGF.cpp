/*
 * Counts the companions when the parameters are built, so one added after construction is
 * included.
 */
#include "services/TrackingEvent/RewardAdAddSlotGF.h"

#include "data/PlayerSecret.h"

namespace ZEV::TrackingEvent {

EventParams RewardAdAddSlotGF::GetParams() {
  EventParams params = GirlFriend::GetParams();
  params.Set("count_gf", static_cast<int32_t>(DataPlayer()->listGirlFriend.size()));
  return params;
}

}  // namespace ZEV::TrackingEvent
