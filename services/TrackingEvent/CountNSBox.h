#pragma once
// "count_ns_box": An NS option of story mode was tapped.
#include <string>

#include "services/TrackingEvent/PositionBox.h"

namespace ZEV::TrackingEvent {

class CountNSBox : public PositionBox {
public:
  std::string Name() const override { return "count_ns_box"; }
};

}  // namespace ZEV::TrackingEvent
