#pragma once
// "add_slot_galery": a gallery slot of the current companion was unlocked for gold. The raiser
// sets the fields, or lets SetFromCompanion read them from the companion and the gallery prices.
#include <cstdint>
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV {
class GirlFriend;
}

namespace ZEV::TrackingEvent {

class UnlockSlotGallery : public GirlFriend {
public:
  std::string Name() const override { return "add_slot_galery"; }
  EventParams GetParams() override;

  // count_slot := her gallery slots; spend := the whole part of the first gold price of the slot
  // just bought (0 when there is no gallery price); type := "Gold".
  void SetFromCompanion(ZEV::GirlFriend& companion);

  int32_t count_slot = 0;
  std::string type = "Gold";
  int32_t spend = 0;
};

}  // namespace ZEV::TrackingEvent
