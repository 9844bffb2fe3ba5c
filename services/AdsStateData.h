#pragma once
// The state of one full-screen advert kind inside the advert service, and the way every result
// reaches a caller: SafeInvoke posts it to the main-thread dispatcher, so a caller's callback runs
// a frame after the SDK event, never inside the call that asked.
#include <functional>
#include <string_view>

#include "services/AdsEventArgs.h"
#include "services/IAdsService.h"

namespace ZEV {

class AdsStateData {
public:
  using ResultCallback = IAdsService::ResultCallback;

  ResultCallback onLoad;  // the caller waiting for the current load; each Load replaces it
  ResultCallback onShow;  // the caller waiting for the current show
  std::function<void()> onClick;
  bool isLoading = false;
  bool isLoaded = false;
  bool isWaitToShow = false;

  // Posts callback(param); the callback is copied now and tested for null when the task runs.
  // Returns an empty callback, for clearing the slot that was invoked.
  static ResultCallback SafeInvoke(ResultCallback callback, const AdsEventArgs& param);
  static std::function<void()> SafeInvoke(std::function<void()> callback);
  static void DebugLog(std::string_view text);
};

}  // namespace ZEV
