#pragma once
// The HTTP client. Requests run on the main thread through libcurl's multi interface: the client
// is a FrameSystem at the Http phase, and each frame it moves every transfer along without
// blocking, then settles the promises of the ones that finished (after they leave the in-flight
// set, so a continuation sees the count without them and may start new requests at once).
//
// Time-outs run on the frame's unscaled time, so a test that steps the App moves them the way
// it moves every other timer; the same limits also bound the transfer in real time.
// Every request settles: with a response (whatever the transport outcome), or as cancelled when
// a consumer cancels its promise. Destroying the client cancels what is still in flight.
//
// Only http and https are spoken; redirects are not followed (a 3xx is an answer like any other,
// so headers meant for one host never travel to another); loopback hosts never go through a proxy.
#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "engine/async/Promise.h"
#include "engine/kernel/App.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpClient : public FrameSystem {
public:
  // Attaches to the app's Http phase when an app is given (and detaches on destruction).
  explicit HttpClient(App* app = App::Current());
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request; the promise settles in a later frame (or at once for a URL that cannot
  // be sent). Cancelling the promise aborts the transfer.
  Promise<HttpResponse> Send(HttpRequest request);
  Promise<HttpResponse> Get(std::string url) { return Send(HttpRequest::Get(std::move(url))); }
  Promise<HttpResponse> Download(std::string url) { return Send(HttpRequest::Download(std::move(url))); }

  // Requests started and not yet settled.
  size_t InFlight() const;
  // Every host this client has sent a request to (lower-case), for checks of where a run goes.
  const std::set<std::string>& ContactedHosts() const;

  // Moves transfers along and applies time-outs; the App calls it each frame.
  void Tick(float dt, float unscaledDt) override;
  // Waits up to maxMilliseconds for socket activity of a transfer in flight (returns at once
  // when there is none). For loops that would otherwise spin while the network works.
  void WaitForActivity(int maxMilliseconds);

  // The most recently made client that still exists, or null.
  static HttpClient* Current();
  // Sends on Current(); without a client the promise settles at once with an error response.
  static Promise<HttpResponse> SendOnCurrent(HttpRequest request);

private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
  App* m_App = nullptr;
};

}  // namespace engine
