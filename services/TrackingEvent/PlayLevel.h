#pragma once
// "play_level": The start screen was entered.
#include <string>

#include "services/TrackingEvent/Level.h"

namespace ZEV::TrackingEvent {

class PlayLevel : public Level {
public:
  std::string Name() const override { return "play_level"; }
};

}  // namespace ZEV::TrackingEvent
