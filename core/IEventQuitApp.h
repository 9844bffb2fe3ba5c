#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called when the application quits.
class IEventQuitApp : public IEventBehaviour {
public:
  virtual void BehaviourQuitApp() = 0;
};

}  // namespace ZEV
