#pragma once
#include <optional>
#include <string>

#include "services/EventParams.h"

namespace ZEV {

// An event waiting in an output's cache until its SDK is ready.
class AnalyticEventData {
public:
  std::string eventName;
  float value = 1;
  std::optional<EventParams> param;  // none: pushed without a dictionary

  const EventParams* Params() const { return param ? &*param : nullptr; }
};

}  // namespace ZEV
