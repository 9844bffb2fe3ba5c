#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called when the application is paused (true) or resumed (false).
class IEventPauseApp : public IEventBehaviour {
public:
  virtual void BehaviourPauseApp(bool isPause) = 0;
};

}  // namespace ZEV
