#include "services/TrackingEvent/BreakUpGF.h"

#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"

namespace ZEV::TrackingEvent {

EventParams BreakUpGF::GetParams() {
  EventParams params = GirlFriend::GetParams();
  const auto& current = DataPlayer()->curGF;
  params.Set("chat_count", current ? current->countChat : 0);
  params.Set("img_count", current ? current->CountImages() : 0);
  return params;
}

}  // namespace ZEV::TrackingEvent
