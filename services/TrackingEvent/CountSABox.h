#pragma once
// "count_sa_box": An SA suggestion or option was taken.
#include <string>

#include "services/TrackingEvent/PositionBox.h"

namespace ZEV::TrackingEvent {

class CountSABox : public PositionBox {
public:
  std::string Name() const override { return "count_sa_box"; }
};

}  // namespace ZEV::TrackingEvent
