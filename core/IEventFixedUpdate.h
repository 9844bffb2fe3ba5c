#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called each physics step with the fixed step.
class IEventFixedUpdate : public IEventBehaviour {
public:
  virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

}  // namespace ZEV
