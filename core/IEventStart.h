#pragma once
#include "core/IEventBehaviour.h"

namespace ZEV {

// Called once, when the bus starts (before its first frame).
class IEventStart : public IEventBehaviour {
public:
  virtual void BehaviourStart() = 0;
};

}  // namespace ZEV
