#pragma once
// Fire-and-forget form POSTs (url-encoded fields, in order); the answer is not read.
#include <string>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

class IFormPostClient {
public:
  virtual ~IFormPostClient() = default;
  // Returns false when the post could not be started (no client, a URL that cannot be sent).
  virtual bool PostForm(const std::string& url, const FormFields& fields) = 0;
};

}  // namespace engine
