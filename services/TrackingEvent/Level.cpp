/*
 * Adds the level to the shared parameters from the player record, on each GetParams call.
 */
#include "services/TrackingEvent/Level.h"

#include "data/PlayerSecret.h"

namespace ZEV::TrackingEvent {

EventParams Level::GetParams() {
  EventParams params = Game::GetParams();
  params.Set("level", DataPlayer()->levelTracking);
  return params;
}

}  // namespace ZEV::TrackingEvent
