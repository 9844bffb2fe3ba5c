#include "services/TrackingEvent/ClickBtnProfile.h"

#include "data/Game.h"

namespace ZEV::TrackingEvent {

EventParams ClickBtnProfile::GetParams() {
  EventParams params = GirlFriend::GetParams();
  params.Set("time", DataGame()->TimeChatGetAndReset());
  return params;
}

}  // namespace ZEV::TrackingEvent
