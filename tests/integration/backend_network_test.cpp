#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/API.h"
#include "backend/LogMask.h"
#include "backend/NetworkGroup.h"
#include "backend/Response.h"
#include "backend/RestError.h"
#include "backend/ZarvoGirlFriendController.h"
#include "core/Pool.h"
#include "engine/NetRawServer.h"
#include "engine/NetStep.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "server/Server.h"

using namespace ZEV;

namespace {

struct FakeUi : INetworkUi {
  int loginFailures = 0;
  int lostShown = 0;
  bool lostShowing = false;
  std::vector<std::string> toasts;
  std::vector<std::string> dialogs;
  void ShowLoginFailure() override { ++loginFailures; }
  void ShowLostConnection() override {
    ++lostShown;
    lostShowing = true;
  }
  bool IsLostConnectionShowing() const override { return lostShowing; }
  void Toast(const std::string& text) override { toasts.push_back(text); }
  void ShowTextWithCopy(const std::string& text) override { dialogs.push_back(text); }
};

struct FakeData : INetworkData {
  std::string token;
  std::string AccessToken() const override { return token; }
  std::string AbVersionName() const override { return "variant_b"; }
  std::string Platform() const override { return "Android"; }
  std::string AndroidVersion() const override { return "1.4.2"; }
  std::string IosVersion() const override { return "9.9.9"; }
  float LastRevInter() const override { return 0.0125f; }
};

// A small answer record: the envelope with a loose payload.
struct AnyAnswer : Response {
  struct M_Data {
    std::string accessToken;
    int64_t count = 0;
    static const engine::JsonTable<M_Data>& JsonTable() {
      static const auto t = engine::JsonTable<M_Data>().Field("accessToken", &M_Data::accessToken).Field("count", &M_Data::count);
      return t;
    }
  };
  std::optional<M_Data> data;
  static const engine::JsonTable<AnyAnswer>& JsonTable() {
    static const auto t = engine::JsonTable<AnyAnswer>().Include(Response::JsonTable()).Field("data", &AnyAnswer::data);
    return t;
  }
};

sorrel::server::RouteFault Status(int status) {
  sorrel::server::RouteFault f;
  f.status = status;
  return f;
}
sorrel::server::RouteFault Delay(int ms) {
  sorrel::server::RouteFault f;
  f.delayMs = ms;
  return f;
}
sorrel::server::RouteFault Malformed() {
  sorrel::server::RouteFault f;
  f.malformedBody = true;
  return f;
}

const char* STYLE = "/api/system/girlfriend-style";
const char* FILTER = "/api/girlfriend/filter-prompt";
const char* ART = "/api/v1/artwork/list";

class BackendNetwork : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    m_LogId = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logs.push_back(m); });
    ASSERT_GT(server.Start(0), 0);
    server.Control().SetRequireToken(false);
    API::Reset();
    ASSERT_TRUE(API::UseServer(server.BaseUrl()));
    // The probe stays on this server while the tests point the backend elsewhere.
    API::ApplySettings(nlohmann::json{{"connectivityProbe", server.Url("/generate_204")}});
    net = app.GetScene().CreateRoot("Network")->AddComponent<ZarvoGirlFriendController>();
    net->SetUi(ui);
    net->SetData(data);
    net->SetClient(&client);
    app.GetScene().Activate();
    net->LocateGroup();
  }
  void TearDown() override {
    engine::Log::Unsubscribe(m_LogId);
    engine::Log::SetEcho(true);
    Pool::ClearAll();
    API::Reset();
  }

  template <typename T>
  engine::Outcome<T> Wait(const engine::Promise<T>& p, int steps = 3000, float dt = 0.01f) {
    EXPECT_TRUE(nettest::StepUntil(app, client, [&] { return !p.IsPending(); }, steps, dt));
    return p.GetOutcome();
  }
  std::string Art() const { return "http://localhost:" + std::to_string(server.Port()); }
  bool LogsMention(const std::string& text) const {
    for (const auto& line : logs)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  sorrel::server::Server server;
  engine::App app;
  engine::HttpClient client{&app};
  std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();
  std::shared_ptr<FakeData> data = std::make_shared<FakeData>();
  ZarvoGirlFriendController* net = nullptr;
  std::vector<std::string> logs;
  int m_LogId = 0;
};

TEST_F(BackendNetwork, RegistersUnderBothTypes) {
  EXPECT_EQ(Pool::Get<NetworkGroup>(), net);
  EXPECT_EQ(Pool::Get<ZarvoGirlFriendController>(), net);
}

TEST_F(BackendNetwork, CommonHeadersComeInOrderWithTheTokenLast) {
  data->token = "tok-123";
  engine::Log::SetFilter(engine::LogType::Log);
  NetworkGroup::HeaderMap expected = {{"Content-Type", "application/json"}, {"ab_code", "variant_b"},
                                      {"platform", "Android"},              {"version_code", "1.4.2"},
                                      {"last_inter_rev", "0.0125"},         {"is_debug", "true"},
                                      {"x-access-token", "tok-123"}};
  EXPECT_EQ(net->GetDataHeaders(), expected);
  engine::Log::SetFilter(engine::LogType::Warning);
  EXPECT_EQ(net->GetDataHeaders()[5].second, "false");
  engine::Log::SetFilter(engine::LogType::Log);
  data->token.clear();
  EXPECT_EQ(net->GetDataHeaders().size(), 6u);
}

TEST_F(BackendNetwork, HeadersGoOutInOrderOnTheWire) {
  nettest::RawServer raw(nettest::RawServer::Answer(200, R"({"statusCode":"200","data":{"count":3}})"));
  API::UseServer(raw.Base());
  API::ApplySettings(nlohmann::json{{"connectivityProbe", server.Url("/generate_204")}});
  data->token = "tok-wire";
  auto o = Wait(net->GetAsync<AnyAnswer>(raw.Base() + STYLE));
  ASSERT_TRUE(o.HasValue());
  EXPECT_EQ(o.value->data->count, 3);
  const std::string wire = raw.Requests().at(0);
  size_t last = 0;
  for (const char* name : {"Content-Type: application/json", "ab_code: variant_b", "platform: Android",
                           "version_code: 1.4.2", "last_inter_rev: 0.0125", "is_debug:", "x-access-token: tok-wire"}) {
    size_t at = wire.find(name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, last) << name;
    last = at;
  }
}

TEST_F(BackendNetwork, TokenGoesOnlyToTheBackendAndItsPictureService) {
  // Before any login the token is absent everywhere.
  ASSERT_TRUE(Wait(net->GetAsync<AnyAnswer>(API::LINK::STYLE())).HasValue());
  EXPECT_FALSE(server.Control().RequestsTo(STYLE).back().HasHeader("x-access-token"));

  data->token = "tok-after-login";
  API::BASE_IMAGE() = Art();  // the picture service on a host of its own
  nettest::RawServer art(nettest::RawServer::Answer(200, R"({"data":{"items":[]}})"));
  API::ApplySettings(nlohmann::json{{"artSearch", art.Base()}});
  struct Case {
    std::string url;
    std::string path;
    bool token;
  };
  const std::vector<Case> cases = {
      {API::LINK::STYLE(), STYLE, true},
      {API::BASE_IMAGE() + STYLE, STYLE, true},
  };
  for (const auto& c : cases) {
    server.Control().ClearRequests();
    Wait(net->GetAsync<AnyAnswer>(c.url));
    auto recorded = server.Control().RequestsTo(c.path);
    ASSERT_EQ(recorded.size(), 1u) << c.url;
    EXPECT_EQ(recorded[0].HasHeader("x-access-token"), c.token) << c.url;
    EXPECT_EQ(recorded[0].Header("ab_code"), "variant_b") << c.url;
    if (c.token) {
      EXPECT_EQ(recorded[0].Header("x-access-token"), "tok-after-login");
    }
  }
  ASSERT_TRUE(Wait(net->PostAsync<AnyAnswer>(API::LINK::SEAARTV1(), R"({"page":1})")).HasValue());
  ASSERT_EQ(art.Requests().size(), 1u);
  EXPECT_EQ(art.Requests()[0].find("x-access-token"), std::string::npos);
  EXPECT_NE(art.Requests()[0].find("ab_code: variant_b"), std::string::npos);
}

TEST_F(BackendNetwork, ALookAlikeHostGetsNoToken) {
  data->token = "tok-secret";
  // "http://localhost:PORT" begins with the text "http://local", but it is another host.
  API::BASE() = "http://local";
  API::BASE_IMAGE() = "http://local";
  server.Control().ClearRequests();
  Wait(net->GetAsync<AnyAnswer>(Art() + STYLE));
  auto recorded = server.Control().RequestsTo(STYLE);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_FALSE(recorded[0].HasHeader("x-access-token"));

  for (const char* url : {"http://127.0.0.1:3000.evil.net/x", "https://127.0.0.1:3000/x", "http://127.0.0.1:30001/x",
                          "http://127.0.0.1:3000@evil.net/x"}) {
    API::BASE() = "http://127.0.0.1:3000";
    EXPECT_FALSE(NetworkGroup::IsBackendUrl(url)) << url;
  }
  EXPECT_TRUE(NetworkGroup::IsBackendUrl("http://127.0.0.1:3000/api/chat"));
}

TEST_F(BackendNetwork, TheTokenNeverReachesTheLogOrTheDialog) {
  server.Control().SetRequireToken(true);
  auto login = Wait(net->PostAsync<AnyAnswer>(API::LINK::LOGIN(),
                                              R"({"uuid":"u-1","platform":"Android","idfa":"","pseudoId":"p","deviceToken":"none"})"));
  ASSERT_TRUE(login.HasValue());
  ASSERT_TRUE(login.value->data);
  const std::string token = login.value->data->accessToken;
  ASSERT_FALSE(token.empty());
  data->token = token;
  // An answer that echoes the token in another field, and a failing one.
  server.Control().SetFault(STYLE, Status(500));
  Wait(net->GetAsync<AnyAnswer>(API::LINK::STYLE()));
  net->ShowDebugRequestHeader();
  ASSERT_EQ(ui->dialogs.size(), 1u);
  EXPECT_EQ(ui->dialogs[0].find(token), std::string::npos);
  EXPECT_NE(ui->dialogs[0].find("\"x-access-token\": \"" + LogMask::MASK + "\""), std::string::npos);
  EXPECT_TRUE(LogsMention("Success: "));
  EXPECT_FALSE(LogsMention(token));
  EXPECT_EQ(LogMask::Body(R"({"data":{"note":"tok=)" + token + R"("}})", token).find(token), std::string::npos);
  EXPECT_EQ(LogMask::Body(R"(broken {"accessToken":"abc" )", "").find("abc"), std::string::npos);
}

TEST_F(BackendNetwork, LogLinesCarryAtMostTwoKilobytesOfABody) {
  const std::string pad(3 << 20, 'x');
  for (int status : {200, 500}) {
    nettest::RawServer raw(nettest::RawServer::Answer(status, R"({"statusCode":"200","data":{"count":1,"pad":")" + pad + R"("}})"));
    API::UseServer(raw.Base());
    API::ApplySettings(nlohmann::json{{"connectivityProbe", server.Url("/generate_204")}});
    logs.clear();
    auto o = Wait(net->GetAsync<AnyAnswer>(raw.Base() + STYLE));
    EXPECT_EQ(o.HasValue(), status == 200);
    ASSERT_TRUE(LogsMention(status == 200 ? "Success: " : "Status Code: 500"));
    EXPECT_TRUE(LogsMention(" bytes)")) << status;
    for (const auto& line : logs) EXPECT_LE(line.size(), LogMask::MAX_LOGGED_BYTES + 64) << status;
  }
  // A cut never splits a character.
  const std::string accents(3000, 'a');
  std::string mixed = "\"" + accents.substr(0, 2046) + "\xC3\xA9" + accents + "\"";
  const std::string cut = LogMask::Body(mixed, "");
  EXPECT_EQ(cut.substr(0, 2047), mixed.substr(0, 2047));
  EXPECT_EQ(cut[2047], '.');
}

enum class Settle { Record, NoResult, Rejected };

TEST_F(BackendNetwork, StatusMatrix) {
  struct Case {
    const char* name;
    sorrel::server::RouteFault fault;
    bool art;  // the request goes to the outside art search instead of the backend
    Settle settle;
    std::string toast;  // "" for none
    int loginFailures;
  };
  const std::vector<Case> cases = {
      {"200", {}, false, Settle::Record, "", 0},
      {"201", Status(201), false, Settle::Record, "", 0},
      {"401", Status(401), false, Settle::NoResult, "", 1},
      {"402", Status(402), false, Settle::Rejected, RestError::ERROR_BALANCE_NOT_ENOUGH, 0},
      {"429", Status(429), false, Settle::Rejected, RestError::ERROR_TOO_MANY_REQUESTS, 0},
      {"500", Status(500), false, Settle::NoResult, "HTTP/1.1 500 Internal Server Error", 0},
      {"malformed", Malformed(), false, Settle::NoResult, "", 0},
      {"art 401", Status(401), true, Settle::NoResult, "HTTP/1.1 401 Unauthorized", 0},
      {"art 402", Status(402), true, Settle::NoResult, "HTTP/1.1 402 Payment Required", 0},
      {"art 429", Status(429), true, Settle::NoResult, "HTTP/1.1 429 Too Many Requests", 0},
  };
  API::ApplySettings(nlohmann::json{{"artSearch", Art()}});
  for (const auto& c : cases) {
    for (bool post : {false, true}) {
      if (c.art && !post) continue;
      ui->toasts.clear();
      ui->loginFailures = 0;
      std::string path = c.art ? ART : (post ? FILTER : STYLE);
      server.Control().ClearFaults();
      server.Control().SetFault(path, c.fault);
      auto p = post ? net->PostAsync<AnyAnswer>(c.art ? API::LINK::SEAARTV1() : API::LINK::FILTER_PROMT(), R"({"prompt":"x"})")
                    : net->GetAsync<AnyAnswer>(API::LINK::STYLE());
      auto o = Wait(p);
      std::string label = std::string(c.name) + (post ? " POST" : " GET");
      switch (c.settle) {
        case Settle::Record: EXPECT_TRUE(o.HasValue()) << label; break;
        case Settle::NoResult:
          EXPECT_TRUE(o.Resolved()) << label;
          EXPECT_FALSE(o.HasValue()) << label;
          break;
        case Settle::Rejected:
          EXPECT_TRUE(o.Rejected()) << label;
          EXPECT_EQ(o.reason, c.toast) << label;
          break;
      }
      if (c.toast.empty())
        EXPECT_TRUE(ui->toasts.empty()) << label;
      else
        EXPECT_EQ(ui->toasts, std::vector<std::string>{c.toast}) << label;
      EXPECT_EQ(ui->loginFailures, c.loginFailures) << label;
    }
  }
  EXPECT_TRUE(LogsMention("Invalid json response"));
  EXPECT_TRUE(LogsMention("Login FAIL"));
}

TEST_F(BackendNetwork, TimeOutAndRefusedToastTheTransportErrorAndGiveNoResult) {
  server.Control().SetFault(FILTER, Delay(10000));
  auto timed = Wait(net->PostAsync<AnyAnswer>(API::LINK::FILTER_PROMT(), "{}", 2), 100, 0.05f);
  EXPECT_TRUE(timed.Resolved());
  EXPECT_FALSE(timed.HasValue());
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_NE(ui->toasts[0].find("timed out"), std::string::npos);

  ui->toasts.clear();
  API::BASE() = "http://127.0.0.1:" + std::to_string(nettest::ClosedPort());
  auto refused = Wait(net->GetAsync<AnyAnswer>(API::LINK::STYLE()));
  EXPECT_TRUE(refused.Resolved());
  EXPECT_FALSE(refused.HasValue());
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_FALSE(ui->toasts[0].empty());
  server.Control().ClearFaults();
}

TEST_F(BackendNetwork, WithoutAConnectionNothingIsSentAndEveryCallerSeesLostConnection) {
  API::ApplySettings(nlohmann::json{{"connectivityProbe", "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/generate_204"}});
  server.Control().ClearRequests();
  std::vector<engine::Promise<AnyAnswer>> calls;
  for (int i = 0; i < 4; ++i) calls.push_back(net->GetAsync<AnyAnswer>(API::LINK::STYLE()));
  for (int i = 0; i < 2; ++i) calls.push_back(net->PostAsync<AnyAnswer>(API::LINK::FILTER_PROMT(), "{}"));
  for (const auto& p : calls) {
    auto o = Wait(p);
    EXPECT_TRUE(o.Rejected());
    EXPECT_EQ(o.reason, NetworkGroup::LOST_CONNECTION);
  }
  EXPECT_TRUE(server.Control().Requests().empty());
  EXPECT_EQ(ui->lostShown, 1);
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_TRUE(LogsMention("isHaveInternet: False"));
}

TEST_F(BackendNetwork, ProbeHasItsOwnShortTimeOut) {
  nettest::RawServer silent("");
  API::ApplySettings(nlohmann::json{{"connectivityProbe", silent.Base() + "/generate_204"}});
  auto p = net->CheckInternetAsync();
  EXPECT_FALSE(nettest::StepUntil(app, client, [&] { return !p.IsPending(); }, 25, 0.1f));
  auto o = Wait(p, 10, 0.1f);
  ASSERT_TRUE(o.HasValue());
  EXPECT_FALSE(*o.value);
  EXPECT_EQ(ui->lostShown, 1);

  API::ApplySettings(nlohmann::json{{"connectivityProbe", server.Url("/generate_204")}});
  auto ok = Wait(net->CheckInternetAsync());
  EXPECT_TRUE(*ok.value);
  EXPECT_TRUE(LogsMention("isHaveInternet: True"));
}

TEST_F(BackendNetwork, ACancelledPostSettlesAsCancelledWithoutAToast) {
  server.Control().SetFault(FILTER, Delay(10000));
  auto token = CancellationToken::Create();
  bool resolved = false;
  auto p = net->PostAsync<AnyAnswer>(API::LINK::FILTER_PROMT(), R"({"prompt":"x"})", 0, token);
  p.Then([&](const std::optional<AnyAnswer>&) { resolved = true; });
  ASSERT_TRUE(nettest::StepUntil(app, client, [&] { return server.Control().CountRequests(FILTER) == 1; }));
  EXPECT_EQ(client.InFlight(), 1u);
  token.Cancel();
  EXPECT_EQ(p.State(), engine::PromiseState::Cancelled);
  EXPECT_EQ(client.InFlight(), 0u);
  for (int i = 0; i < 10; ++i) app.Step(0.01f);
  EXPECT_FALSE(resolved);
  EXPECT_TRUE(ui->toasts.empty());

  // Cancelled while the probe still runs: no request is sent at all.
  server.Control().ClearRequests();
  auto early = CancellationToken::Create();
  auto q = net->PostAsync<AnyAnswer>(API::LINK::FILTER_PROMT(), "{}", 0, early);
  early.Cancel();
  for (int i = 0; i < 20; ++i) app.Step(0.01f);
  EXPECT_EQ(q.State(), engine::PromiseState::Cancelled);
  EXPECT_EQ(server.Control().CountRequests(FILTER), 0u);
  server.Control().ClearFaults();
}

}  // namespace
