#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called each frame after all updates, with the frame's time step.
class IEventLateUpdate : public IEventBehaviour {
public:
  virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

}  // namespace ZEV
