#pragma once
// "count_seaart_ecpm_trigger": Pictures arrived while the eCPM rule sends requests to the outside art search.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class SeaartECPMTrigger : public GirlFriend {
public:
  std::string Name() const override { return "count_seaart_ecpm_trigger"; }
};

}  // namespace ZEV::TrackingEvent
