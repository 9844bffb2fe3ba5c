/*
 * Runs HttpClient against small local servers and checks what is sent, how answers and failures
 * are reported, and how requests end early. Nothing completes by itself: StepUntil steps the app
 * and client until a condition holds or its steps run out, and time-outs count that stepped time.
 * A transport failure arrives as a resolved promise whose response carries a failure kind and an
 * error text. A cancelled request ends without a response.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/NetRawServer.h"
#include "engine/NetStep.h"

using namespace engine;
using nettest::RawServer;
using nettest::StepUntil;

namespace {

class NetClient : public ::testing::Test {
protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }

  // Sends and steps until settled; the outcome of the request.
  Outcome<HttpResponse> Run(HttpRequest request) {
    auto p = client.Send(std::move(request));
    EXPECT_TRUE(StepUntil(app, client, [&] { return !p.IsPending(); }));
    return p.GetOutcome();
  }

  // Declared before the client, which holds a pointer to it. Members are destroyed in reverse
  // order, so the client goes first.
  App app;
  HttpClient client{&app};
};

TEST_F(NetClient, RequestsThatCannotBeSentSettleAtOnceAsFailures) {
  // Two schemes other than http, a text that is no URL, and a URL with a user name in it.
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "not a url", "http://user@127.0.0.1/"}) {
    auto p = client.Send(HttpRequest::Get(url));
    // There is no step between Send and this check, so the failure has to be settled inside Send.
    ASSERT_FALSE(p.IsPending()) << url;
    const auto& o = p.GetOutcome();
    ASSERT_TRUE(o.HasValue());
    EXPECT_EQ(o.value->transport, HttpTransport::Other) << url;
    EXPECT_FALSE(o.value->error.empty()) << url;
    EXPECT_EQ(o.value->status, 0);
  }
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(NetClient, TransportFailuresAreClassified) {
  auto refused = Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/"));
  ASSERT_TRUE(refused.HasValue());
  EXPECT_EQ(refused.value->transport, HttpTransport::Refused);
  EXPECT_FALSE(refused.value->error.empty());

  // The invalid top-level domain is reserved and never resolves, so the lookup fails whatever the
  // network.
  auto dns = Run(HttpRequest::Get("http://no-such-host.invalid/"));
  ASSERT_TRUE(dns.HasValue());
  EXPECT_EQ(dns.value->transport, HttpTransport::Dns);
  EXPECT_FALSE(dns.value->error.empty());
  EXPECT_EQ(dns.value->status, 0);
}

TEST_F(NetClient, GetDeliversStatusAndBodyWithHeadersInOrder) {
  RawServer server(RawServer::Answer(200, R"({"ok":true})"));
  HttpRequest r = HttpRequest::Get(server.Base() + "/api/x?a=1");
  // The names are not in alphabetical order, so a client that sorted its headers would fail the
  // order check below. The last header has an empty value and must still be sent.
  r.headers = {{"Content-Type", "application/json"}, {"b_second", "2"}, {"a_third", "3"}, {"empty", ""}};
  auto o = Run(r);
  ASSERT_TRUE(o.HasValue());
  EXPECT_TRUE(o.value->Completed());
  EXPECT_EQ(o.value->status, 200);
  EXPECT_EQ(o.value->body, R"({"ok":true})");
  EXPECT_TRUE(o.value->error.empty());

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const std::string& raw = requests[0];
  // Searching backwards from position 0 can only match at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(raw.rfind("GET /api/x?a=1 HTTP/1.1\r\n", 0), 0u);
  size_t a = raw.find("Content-Type: application/json\r\n");
  size_t b = raw.find("b_second: 2\r\n");
  size_t c = raw.find("a_third: 3\r\n");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(c, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_NE(raw.find("empty:"), std::string::npos);
}

TEST_F(NetClient, PostsRawBodiesAndForms) {
  RawServer server(RawServer::Answer(201, "{}"));
  // The accented letter takes two bytes in UTF-8, so the body must arrive byte for byte and its
  // length must count bytes.
  HttpRequest raw = HttpRequest::Post(server.Base() + "/p", R"({"content":"hé"})");
  raw.SetHeader("Content-Type", "application/json");
  auto o = Run(raw);
  ASSERT_TRUE(o.HasValue());
  EXPECT_EQ(o.value->status, 201);

  auto form = Run(HttpRequest::PostForm(server.Base() + "/f", {{"name", "a b"}, {"x", "1&2"}}));
  ASSERT_TRUE(form.HasValue());

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rfind("POST /p HTTP/1.1", 0), 0u);
  EXPECT_NE(requests[0].find("\r\n\r\n{\"content\":\"hé\"}"), std::string::npos);
  // With an Expect header the client would wait for the server's consent before sending the body,
  // so none may be sent.
  EXPECT_EQ(requests[0].find("Expect:"), std::string::npos);
  EXPECT_NE(requests[1].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
  // A space becomes %20 rather than a plus sign, and the ampersand inside a value becomes %26 so
  // that it does not separate fields.
  EXPECT_NE(requests[1].find("\r\n\r\nname=a%20b&x=1%262"), std::string::npos);
}

TEST_F(NetClient, ErrorStatusesAndRedirectsAreAnswersNotFollowed) {
  RawServer redirect(RawServer::Answer(302, "", "Location: http://127.0.0.1:1/elsewhere\r\n"));
  auto o = Run(HttpRequest::Get(redirect.Base() + "/"));
  ASSERT_TRUE(o.HasValue());
  EXPECT_TRUE(o.value->Completed());
  EXPECT_EQ(o.value->status, 302);
  // A single request and the 302 itself show that the Location header was handed back and not
  // followed.
  EXPECT_EQ(redirect.Requests().size(), 1u);

  RawServer failing(RawServer::Answer(500, "boom"));
  auto f = Run(HttpRequest::Get(failing.Base() + "/"));
  ASSERT_TRUE(f.HasValue());
  EXPECT_TRUE(f.value->Completed());
  // Completed says that an HTTP answer arrived, whatever its status. IsSuccessStatus judges the
  // code.
  EXPECT_FALSE(f.value->IsSuccessStatus());
  EXPECT_EQ(f.value->status, 500);
  EXPECT_EQ(f.value->body, "boom");
}

TEST_F(NetClient, BodiesOverTheCapFail) {
  // Ten bytes more than an ordinary request accepts. Get fails and hands over no partial body,
  // while Download has a higher cap and takes the same answer whole.
  RawServer server(RawServer::Answer(200, std::string(HttpRequest::MAX_JSON_BODY + 10, 'x')));
  auto json = Run(HttpRequest::Get(server.Base() + "/big"));
  ASSERT_TRUE(json.HasValue());
  EXPECT_EQ(json.value->transport, HttpTransport::Other);
  EXPECT_TRUE(json.value->body.empty());
  EXPECT_NE(json.value->error.find("larger than"), std::string::npos);

  auto picture = Run(HttpRequest::Download(server.Base() + "/big"));
  ASSERT_TRUE(picture.HasValue());
  EXPECT_TRUE(picture.value->Completed());
  EXPECT_EQ(picture.value->body.size(), HttpRequest::MAX_JSON_BODY + 10);
}

TEST_F(NetClient, TimeOutRunsOnSteppedTime) {
  // Built with an empty answer, the server never replies, so only a time-out or a cancel can end
  // the request.
  RawServer silent("");
  HttpRequest r = HttpRequest::Get(silent.Base() + "/slow");
  r.timeoutSeconds = 2;
  auto p = client.Send(r);
  // 1.5 s of frames: still waiting.
  ASSERT_FALSE(StepUntil(app, client, [&] { return !p.IsPending(); }, 15, 0.1f));
  EXPECT_EQ(client.InFlight(), 1u);
  // Up to ten more frames bring the total to at most 2.5 s, past the time-out of 2 s.
  ASSERT_TRUE(StepUntil(app, client, [&] { return !p.IsPending(); }, 10, 0.1f));
  const auto& o = p.GetOutcome();
  ASSERT_TRUE(o.HasValue());
  EXPECT_EQ(o.value->transport, HttpTransport::TimedOut);
  EXPECT_EQ(o.value->status, 0);
  EXPECT_NE(o.value->error.find("timed out"), std::string::npos);
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(NetClient, ZeroTimeOutsTakeTheDefaults) {
  RawServer silent("");
  HttpRequest r = HttpRequest::Get(silent.Base() + "/slow");
  r.timeoutSeconds = 0;
  r.connectTimeoutSeconds = 0;
  auto p = client.Send(r);
  // Zero means neither an immediate time-out nor none at all: the request is still waiting after
  // 29 s and has timed out by 32 s.
  ASSERT_FALSE(StepUntil(app, client, [&] { return !p.IsPending(); }, 29, 1.0f));
  ASSERT_TRUE(StepUntil(app, client, [&] { return !p.IsPending(); }, 3, 1.0f));
  EXPECT_EQ(p.GetOutcome().value->transport, HttpTransport::TimedOut);
}

TEST_F(NetClient, CancelAbortsTheTransferWithoutAResponse) {
  RawServer silent("");
  bool resolved = false;
  bool finished = false;
  auto p = client.Send(HttpRequest::Post(silent.Base() + "/chat", "{}"));
  p.Then([&](const std::optional<HttpResponse>&) { resolved = true; }).Finally([&] { finished = true; });
  // Waits until the server has the request, so that the cancel meets a transfer already under way.
  ASSERT_TRUE(StepUntil(app, client, [&] { return silent.Requests().size() == 1; }));
  p.Cancel();
  EXPECT_EQ(p.State(), PromiseState::Cancelled);
  // The cancel takes effect at once, before any step.
  EXPECT_EQ(client.InFlight(), 0u);
  // Gives a late response the chance to show up before checking that Then never ran.
  for (int i = 0; i < 5; ++i) app.Step(0.01f);
  EXPECT_FALSE(resolved);
  EXPECT_TRUE(finished);
}

TEST_F(NetClient, InFlightCountsAndClosingCancelsWhatRuns) {
  RawServer silent("");
  // Declared outside the block so that the promises can still be read after their client is gone.
  std::vector<Promise<HttpResponse>> promises;
  {
    HttpClient local(&app);
    for (int i = 0; i < 3; ++i) promises.push_back(local.Get(silent.Base() + "/" + std::to_string(i)));
    EXPECT_EQ(local.InFlight(), 3u);
    // The client created last is the current one. When it is destroyed, the fixture's client takes
    // that place again.
    EXPECT_EQ(HttpClient::Current(), &local);
    app.Step(0.01f);
  }
  EXPECT_EQ(HttpClient::Current(), &client);
  for (const auto& p : promises) {
    EXPECT_EQ(p.State(), PromiseState::Cancelled);
  }
}

TEST_F(NetClient, ContinuationsMayStartNewRequests) {
  RawServer server(RawServer::Answer(200, "one"));
  std::optional<Promise<HttpResponse>> second;
  // 99 is no count that can occur here, so it would show that the continuation never ran.
  size_t inFlightSeen = 99;
  client.Get(server.Base() + "/1").Then([&](const std::optional<HttpResponse>&) {
    // The finished request has already left the count when its continuation runs, so this reads 0.
    inFlightSeen = client.InFlight();
    second = client.Get(server.Base() + "/2");
  });
  // second stays empty until the first answer arrives, so it is tested before it is used.
  ASSERT_TRUE(StepUntil(app, client, [&] { return second && !second->IsPending(); }));
  EXPECT_EQ(inFlightSeen, 0u);
  EXPECT_EQ(second->GetOutcome().value->body, "one");
}

TEST_F(NetClient, HeadersThatWouldSplitAreDropped) {
  RawServer server(RawServer::Answer(200, "{}"));
  HttpRequest r = HttpRequest::Get(server.Base() + "/");
  // A line break in a value would start a new header, and a space is not allowed in a name. Only
  // the bad headers are left out, and the request still goes out with the good one.
  r.headers = {{"x-good", "1"}, {"x-bad", "v\r\nInjected: yes"}, {"bad name", "2"}};
  auto o = Run(r);
  ASSERT_TRUE(o.HasValue());
  auto raw = server.Requests().at(0);
  EXPECT_NE(raw.find("x-good: 1"), std::string::npos);
  EXPECT_EQ(raw.find("Injected"), std::string::npos);
  EXPECT_EQ(raw.find("bad name"), std::string::npos);
}

}  // namespace
