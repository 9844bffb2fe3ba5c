#pragma once
// A recording form-POST client for tests.
#include <vector>

#include "engine/platform/IFormPostClient.h"

namespace engine {

class FakeFormPostClient : public IFormPostClient {
public:
  struct Post {
    std::string url;
    FormFields fields;
  };
  std::vector<Post> posts;
  bool PostForm(const std::string& url, const FormFields& fields) override {
    posts.push_back({url, fields});
    return true;
  }
};

}  // namespace engine
