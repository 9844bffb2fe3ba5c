#pragma once
// "break_up_gf": before the current companion is removed; her message count and picture count.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class BreakUpGF : public GirlFriend {
public:
  std::string Name() const override { return "break_up_gf"; }
  EventParams GetParams() override;
};

}  // namespace ZEV::TrackingEvent
