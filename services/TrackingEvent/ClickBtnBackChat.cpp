#include "services/TrackingEvent/ClickBtnBackChat.h"

#include "data/Game.h"

namespace ZEV::TrackingEvent {

EventParams ClickBtnBackChat::GetParams() {
  EventParams params = GirlFriend::GetParams();
  params.Set("time", DataGame()->TimeChatGetAndReset());
  return params;
}

}  // namespace ZEV::TrackingEvent
