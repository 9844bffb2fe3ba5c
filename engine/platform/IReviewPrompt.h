#pragma once
// The in-app review prompt: a review-info request, then the review flow launched with that info.
// Both answer on the main thread a frame later with an error code.
#include <functional>
#include <memory>

namespace engine {

enum class ReviewErrorCode { NoError, NotAvailable, Cancelled, Other };

const char* ReviewErrorCodeName(ReviewErrorCode code);

// What the store hands back to launch the flow with; opaque to the game.
struct ReviewInfo {
  int id = 0;
};

class IReviewPrompt {
public:
  virtual ~IReviewPrompt() = default;
  virtual void RequestReviewInfo(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace engine
