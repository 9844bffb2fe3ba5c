#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called once, when the bus has built its lists.
class IEventAwake : public IEventBehaviour {
public:
  virtual void BehaviourAwake() = 0;
};

}  // namespace ZEV
