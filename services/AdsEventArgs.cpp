/*
 * Defines the shared advert results once for the whole program.
 */
#include "services/AdsEventArgs.h"

namespace ZEV {

const AdsEventArgs AdsEventArgs::FAIL{false, ""};
const AdsEventArgs AdsEventArgs::FAIL_NO_ID{false, "Empty ads ID"};
const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{false, "Empty ads ID"};
const AdsEventArgs AdsEventArgs::DONE{true, ""};
const AdsEventArgs AdsEventArgs::DONE_SKIP{true, "", true};
const AdsEventArgs AdsEventArgs::DONE_NO_SKIP{true, "", false};
// isSuccess is false here too, so isHide must be checked to tell hiding from failure.
const AdsEventArgs AdsEventArgs::HIDE{false, "", false, true};

}  // namespace ZEV
