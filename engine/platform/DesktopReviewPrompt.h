#pragma once
// The desktop review prompt: there is no store to ask, so the info request answers NotAvailable
// a frame later and the flow is never shown.
#include "engine/platform/IReviewPrompt.h"

namespace engine {

class DesktopReviewPrompt : public IReviewPrompt {
public:
  void RequestReviewInfo(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done) override;
  void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) override;
};

}  // namespace engine
