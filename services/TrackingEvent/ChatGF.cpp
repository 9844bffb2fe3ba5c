#include "services/TrackingEvent/ChatGF.h"

#include "data/Game.h"

namespace ZEV::TrackingEvent {

EventParams ChatGF::GetParams() {
  EventParams params = GirlFriend::GetParams();
  params.Set("characteristic", DataGame()->tempPersona);
  return params;
}

}  // namespace ZEV::TrackingEvent
