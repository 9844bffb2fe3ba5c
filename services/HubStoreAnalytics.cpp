/*
 * Wraps a picture record in a tracking event and pushes it to the services hub, which is looked up
 * on each call, so one registered later is still found.
 */
#include "services/HubStoreAnalytics.h"

#include "core/Controllers.h"
#include "engine/kernel/Log.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/NewImgGenerate.h"

namespace ZEV {

void HubStoreAnalytics::PushNewImgGenerate(const ImageInfo& info) {
  ServicesController* hub = ::Controllers::Get<ServicesController>();
  if (!hub) {
    engine::Log::Warning("new picture not reported: no services hub");
    return;
  }
  TrackingEvent::NewImgGenerate evt;
  evt.imageInfo = info;
  hub->PushEvent(evt);
}

}  // namespace ZEV
