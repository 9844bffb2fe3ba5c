#pragma once
// Small helpers for the store's promise chains: pass one promise's outcome on to another, and
// name the reason of a failed step.
#include <string>
#include <string_view>

#include "engine/async/Promise.h"

namespace ZEV::store {

template <typename T>
std::string ReasonOf(const engine::Outcome<T>& outcome, std::string_view context = {}) {
  std::string reason;
  if (outcome.Rejected())
    reason = outcome.reason;
  else if (outcome.Cancelled())
    reason = "cancelled";
  else
    reason = "no result";
  return context.empty() ? reason : std::string(context) + ": " + reason;
}

inline void Forward(const engine::Outcome<void>& outcome, const engine::Promise<void>& to,
                    std::string_view context = {}) {
  if (outcome.Resolved())
    to.Resolve();
  else
    to.Reject(ReasonOf(outcome, context));
}

}  // namespace ZEV::store
