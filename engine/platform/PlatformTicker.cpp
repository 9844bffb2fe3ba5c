/*
 * Joins the app's frame systems while it lives and passes on real time.
 */
#include "engine/platform/PlatformTicker.h"

#include "engine/platform/PlatformSdks.h"

namespace engine {

// A null app leaves the ticker unattached.
PlatformTicker::PlatformTicker(App* app) : m_App(app) {
  if (m_App) m_App->AddSystem(FramePhase::Timers, this);
}

PlatformTicker::~PlatformTicker() {
  if (m_App) m_App->RemoveSystem(this);
}

// Looked up each frame, so a replaced object is picked up by itself.
void PlatformTicker::Tick(float, float unscaledDt) { PlatformSdks::LocalNotifications().Tick(unscaledDt); }

}  // namespace engine
