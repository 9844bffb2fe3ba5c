#pragma once
// "count_random_name": The creation screen's random-name action.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class CountRandomName : public GirlFriend {
public:
  std::string Name() const override { return "count_random_name"; }
};

}  // namespace ZEV::TrackingEvent
