#pragma once
// Base of the level events: adds "level", the level of the current play, read at push time.
#include "services/TrackingEvent/Game.h"

namespace ZEV::TrackingEvent {

class Level : public Game {
public:
  std::string Name() const override { return "LEVEL"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
