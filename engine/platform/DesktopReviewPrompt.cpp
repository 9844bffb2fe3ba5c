/*
 * Both requests are answered with NotAvailable by a callback posted to the main dispatcher, so
 * callers go through the same asynchronous path as with a real prompt.
 */
#include "engine/platform/DesktopReviewPrompt.h"

#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"

namespace engine {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::NotAvailable: return "NotAvailable";
    case ReviewErrorCode::Cancelled: return "Cancelled";
    case ReviewErrorCode::Other: return "Other";
  }
  // Reached only by a value outside the cases above, such as one cast from an integer.
  return "Other";
}

void DesktopReviewPrompt::RequestReviewInfo(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done) {
  Dispatcher::Main().Post([done = std::move(done)]() {
    // The handler may be empty; calling an empty std::function would throw.
    if (done) done(ReviewErrorCode::NotAvailable, nullptr);
  });
}

void DesktopReviewPrompt::LaunchReviewFlow(std::shared_ptr<ReviewInfo>, std::function<void(ReviewErrorCode)> done) {
  Log::Info("[review prompt] no review flow on a desktop");
  Dispatcher::Main().Post([done = std::move(done)]() {
    if (done) done(ReviewErrorCode::NotAvailable);
  });
}

}  // namespace engine
