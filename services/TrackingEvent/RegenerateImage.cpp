/*
 * Adds the persona held by the run state when GetParams runs, not at construction.
 */
#include "services/TrackingEvent/RegenerateImage.h"

#include "data/Game.h"

namespace ZEV::TrackingEvent {

EventParams RegenerateImage::GetParams() {
  EventParams params = GenerateImage::GetParams();
  params.Set("characteristic", DataGame()->tempPersona);
  return params;
}

}  // namespace ZEV::TrackingEvent
