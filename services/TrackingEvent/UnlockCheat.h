#pragma once
// "unlock_cheat": The developer panel opened its entry list.
#include <string>

#include "services/AnalyticEvent.h"

namespace ZEV::TrackingEvent {

class UnlockCheat : public ZEV::AnalyticEvent {
public:
  std::string Name() const override { return "unlock_cheat"; }
};

}  // namespace ZEV::TrackingEvent
