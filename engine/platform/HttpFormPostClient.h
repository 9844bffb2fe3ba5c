#pragma once
// Form POSTs over the engine's HTTP client (the current one when none is given). The answer is
// dropped; a failed transfer is logged without the fields.
#include "engine/platform/IFormPostClient.h"

namespace engine {

class HttpClient;

class HttpFormPostClient : public IFormPostClient {
public:
  explicit HttpFormPostClient(HttpClient* client = nullptr) : m_Client(client) {}
  bool PostForm(const std::string& url, const FormFields& fields) override;

private:
  HttpClient* m_Client;
};

}  // namespace engine
