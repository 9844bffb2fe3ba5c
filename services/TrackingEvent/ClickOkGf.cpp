#include "services/TrackingEvent/ClickOkGf.h"

#include "data/Game.h"

namespace ZEV::TrackingEvent {

EventParams ClickOkGf::GetParams() {
  EventParams params = GenerateImage::GetParams();
  params.Set("seaart_status", seaartStatus);
  params.Set("position_name", position);
  params.Set("characteristic", DataGame()->tempPersona);
  return params;
}

}  // namespace ZEV::TrackingEvent
