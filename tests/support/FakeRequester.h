#pragma once
// Stands in for the HTTP client behind a module's requester: every request is recorded and gets
// a pending promise that the test settles with Answer.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace sorrel_test {

class FakeRequester {
public:
  using Requester = std::function<engine::Promise<engine::HttpResponse>(engine::HttpRequest)>;

  // The function to hand to the module; it records into this object, which must outlive it.
  Requester Get() {
    return [this](engine::HttpRequest request) {
      requests.push_back(std::move(request));
      engine::Promise<engine::HttpResponse> p;
      pending.push_back(p);
      return p;
    };
  }
  // Settles request i with an HTTP answer, or with a transport error when status is 0.
  void Answer(size_t i, long status, std::string body) {
    engine::HttpResponse r;
    r.transport = status ? engine::HttpTransport::Ok : engine::HttpTransport::Refused;
    r.status = status;
    r.body = std::move(body);
    if (!status) r.error = "Connection refused";
    pending.at(i).Resolve(r);
  }

  std::vector<engine::HttpRequest> requests;
  std::vector<engine::Promise<engine::HttpResponse>> pending;
};

}  // namespace sorrel_test
