#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "services/EventParams.h"

namespace ZEV {

// An event waiting in an output's cache until its SDK is ready.
class AnalyticEventData {
public:
  std::string eventName;
  float value = 1;
  std::optional<EventParams> param;  // none: pushed without a dictionary

  const EventParams* Params() const { return param ? &*param : nullptr; }

  // An output whose SDK set-up has failed may never become ready: it keeps only this many of the
  // newest events, so a long run cannot grow its cache without bound.
  static constexpr size_t MAX_CACHED_AFTER_FAIL = 500;
  // Appends the event to an output's cache, oldest first, dropping the oldest beyond
  // MAX_CACHED_AFTER_FAIL once setUpFailed.
  static void Cache(std::vector<AnalyticEventData>& cache, const std::string& eventName, float value,
                    const EventParams* param, bool setUpFailed) {
    AnalyticEventData data;
    data.eventName = eventName;
    data.value = value;
    if (param) data.param = *param;
    cache.push_back(std::move(data));
    if (setUpFailed && cache.size() > MAX_CACHED_AFTER_FAIL)
      cache.erase(cache.begin(), cache.begin() + static_cast<std::ptrdiff_t>(cache.size() - MAX_CACHED_AFTER_FAIL));
  }
};

}  // namespace ZEV
