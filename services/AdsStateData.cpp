/*
 * Posts callbacks to the main dispatcher instead of calling them at once, and returns an empty
 * callback, so a caller can assign the result back to its own variable to clear it.
 */
#include "services/AdsStateData.h"

#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"

namespace ZEV {

AdsStateData::ResultCallback AdsStateData::SafeInvoke(ResultCallback callback, const AdsEventArgs& param) {
  // param is copied into the closure because the reference may be gone when it runs.
  engine::Dispatcher::Main().Post([callback = std::move(callback), param]() {
    if (callback) callback(param);
  });
  return {};
}

std::function<void()> AdsStateData::SafeInvoke(std::function<void()> callback) {
  engine::Dispatcher::Main().Post([callback = std::move(callback)]() {
    if (callback) callback();
  });
  return {};
}

void AdsStateData::DebugLog(std::string_view text) { engine::Log::Info(text); }

}  // namespace ZEV
