#pragma once
// "open_cheat": The developer panel asked for its access code.
#include <string>

#include "services/AnalyticEvent.h"

namespace ZEV::TrackingEvent {

class OpenCheat : public ZEV::AnalyticEvent {
public:
  std::string Name() const override { return "open_cheat"; }
};

}  // namespace ZEV::TrackingEvent
