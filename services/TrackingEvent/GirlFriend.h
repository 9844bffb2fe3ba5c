#pragma once
// Base of the companion events: the tracked companion's id and style are copied when the event is
// made (the empty companion's, id -1, while none is tracked) and sent as "botID" and "style_name".
#include <cstdint>
#include <string>

#include "services/TrackingEvent/Game.h"

namespace ZEV::TrackingEvent {

class GirlFriend : public Game {
public:
  GirlFriend();
  std::string Name() const override { return "GIRL_FRIEND"; }
  EventParams GetParams() override;

  int64_t botID = -1;
  std::string style;
};

}  // namespace ZEV::TrackingEvent
