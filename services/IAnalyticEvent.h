#pragma once
#include <string>

#include "services/EventParams.h"

namespace ZEV {

// One analytics output: where pushed events end, for one outside SDK.
class IAnalyticEvent {
public:
  virtual ~IAnalyticEvent() = default;
  virtual void Init() = 0;
  // Delivers what the output holds back.
  virtual void PushCachedEvents() = 0;
  // param may be null.
  virtual void PushEvent(const std::string& eventName, float value, const EventParams* param) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
  // A disabled output ignores pushes, flushes and properties.
  bool IsDisable = false;
};

}  // namespace ZEV
