#pragma once
// "add_more_energy": energy was refilled; the raiser sets how ("RA" or "Gold") and the gold paid.
#include <cstdint>
#include <string>

#include "services/TrackingEvent/Game.h"

namespace ZEV::TrackingEvent {

class AddMoreEnergy : public Game {
public:
  std::string Name() const override { return "add_more_energy"; }
  EventParams GetParams() override {
    EventParams params = Game::GetParams();
    params.Set("type", type);
    params.Set("spend", spend);
    return params;
  }

  std::string type;
  int32_t spend = 0;
};

}  // namespace ZEV::TrackingEvent
