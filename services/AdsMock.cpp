#include "services/AdsMock.h"

#include "engine/kernel/Dispatcher.h"

namespace ZEV {

const AdsEventArgs AdsEventArgs::FAIL{false, ""};
const AdsEventArgs AdsEventArgs::FAIL_NO_ID{false, "Empty ads ID"};
const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{false, "Empty ads ID"};
const AdsEventArgs AdsEventArgs::DONE{true, ""};
const AdsEventArgs AdsEventArgs::DONE_SKIP{true, "", true};
const AdsEventArgs AdsEventArgs::DONE_NO_SKIP{true, "", false};
const AdsEventArgs AdsEventArgs::HIDE{false, "", false, true};

namespace {
void Post(IAdsService::ResultCallback callback, const AdsEventArgs& result) {
  engine::Dispatcher::Main().Post([callback = std::move(callback), &result]() {
    if (callback) callback(result);
  });
}
}  // namespace

void AdsMock::Load(AdsEnum, ResultCallback loadCallback) {
  Post(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, ResultCallback showCallback) { Post(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP); }

}  // namespace ZEV
