#pragma once
#include <string_view>

#include "core/EventParam.h"
#include "core/IEventBehaviour.h"

namespace ZEV {

// Receives every event raised on the bus, synchronously, in list order.
class IEventListener : public IEventBehaviour {
public:
  virtual void OnEventRaise(std::string_view gameEvent, const EventParam& param) = 0;
};

}  // namespace ZEV
