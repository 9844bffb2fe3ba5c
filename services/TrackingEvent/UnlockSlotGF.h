#pragma once
// "unlock_slot_gf": a companion slot was unlocked; the raiser sets the unlocked slot count, the
// price's currency tracking name and the whole part of the price.
#include <cstdint>
#include <string>

#include "services/TrackingEvent/Game.h"

namespace ZEV::TrackingEvent {

class UnlockSlotGF : public Game {
public:
  std::string Name() const override { return "unlock_slot_gf"; }
  EventParams GetParams() override {
    EventParams params = Game::GetParams();
    params.Set("count_slot", count_slot);
    params.Set("type", type);
    params.Set("spend", spend);
    return params;
  }

  int32_t count_slot = 0;
  std::string type;
  int32_t spend = 0;
};

}  // namespace ZEV::TrackingEvent
