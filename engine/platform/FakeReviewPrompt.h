#pragma once
// A scripted review prompt for tests: the error codes to answer with, and what was launched.
#include "engine/kernel/Dispatcher.h"
#include "engine/platform/IReviewPrompt.h"

namespace engine {

class FakeReviewPrompt : public IReviewPrompt {
public:
  ReviewErrorCode requestAnswer = ReviewErrorCode::NoError;
  ReviewErrorCode launchAnswer = ReviewErrorCode::NoError;
  int requests = 0;
  int launches = 0;

  void RequestReviewInfo(std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> done) override {
    ++requests;
    Dispatcher::Main().Post([done = std::move(done), code = requestAnswer]() {
      if (done) done(code, code == ReviewErrorCode::NoError ? std::make_shared<ReviewInfo>() : nullptr);
    });
  }
  void LaunchReviewFlow(std::shared_ptr<ReviewInfo>, std::function<void(ReviewErrorCode)> done) override {
    ++launches;
    Dispatcher::Main().Post([done = std::move(done), code = launchAnswer]() {
      if (done) done(code);
    });
  }
};

}  // namespace engine
