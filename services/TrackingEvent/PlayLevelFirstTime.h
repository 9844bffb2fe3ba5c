#pragma once
// "play_level_first_time": The start screen was entered on a level other than the one of its first play (pushed before PlayLevel).
#include <string>

#include "services/TrackingEvent/Level.h"

namespace ZEV::TrackingEvent {

class PlayLevelFirstTime : public Level {
public:
  std::string Name() const override { return "play_level_first_time"; }
};

}  // namespace ZEV::TrackingEvent
