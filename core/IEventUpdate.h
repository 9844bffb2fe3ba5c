#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called each frame with the frame's time step.
class IEventUpdate : public IEventBehaviour {
public:
  virtual void BehaviourUpdate(float deltaTime) = 0;
};

}  // namespace ZEV
