#pragma once
// Turns the platform stand-ins' own clocks: a FrameSystem at the Timers phase that hands each
// frame's real time to the installed local notifications (ILocalNotifications::Tick). Attached
// for its lifetime, like the HTTP client.
#include "engine/kernel/App.h"

namespace engine {

class PlatformTicker : public FrameSystem {
public:
  explicit PlatformTicker(App* app);
  ~PlatformTicker() override;
  PlatformTicker(const PlatformTicker&) = delete;
  PlatformTicker& operator=(const PlatformTicker&) = delete;

  void Tick(float dt, float unscaledDt) override;

private:
  App* m_App = nullptr;
};

}  // namespace engine
