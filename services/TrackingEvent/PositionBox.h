#pragma once
// Base of the suggestion and story-option events: the raiser sets the chat or story screen's
// position name, sent as "position_name".
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class PositionBox : public GirlFriend {
public:
  EventParams GetParams() override {
    EventParams params = GirlFriend::GetParams();
    params.Set("position_name", position);
    return params;
  }

  std::string position;
};

}  // namespace ZEV::TrackingEvent
