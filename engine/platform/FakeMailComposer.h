#pragma once
// A recording mail composer for tests: every call, in order, and the answer to give.
#include <string>
#include <vector>

#include "engine/platform/IMailComposer.h"

namespace engine {

class FakeMailComposer : public IMailComposer {
public:
  struct Call {
    std::string to, subject, body, attachment, title;
  };
  std::vector<Call> calls;
  bool answer = true;

  bool Compose(const std::string& to, const std::string& subject, const std::string& body,
               const std::string& attachment, const std::string& title) override {
    calls.push_back({to, subject, body, attachment, title});
    return answer;
  }
};

}  // namespace engine
