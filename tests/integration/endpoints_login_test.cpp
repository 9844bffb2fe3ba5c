#include <filesystem>

#include "core/EventList.h"
#include "engine/NetRawServer.h"
#include "integration/endpoints_fixture.h"

using namespace endpoints_test;
using ZEV::API;
using ZEV::PlayerSecret;
namespace GamePlay = ZEV::EventList::GamePlay;

namespace {

class EndpointsLogin : public EndpointsTest {};

TEST_F(EndpointsLogin, FreshInstallLogsInAndStoresTokenUserAndBalances) {
  Build();
  StartUp();

  auto logins = server.Control().RequestsTo(LOGIN_PATH);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_FALSE(logins[0].HasHeader("x-access-token"));
  auto body = nlohmann::ordered_json::parse(logins[0].body);
  EXPECT_EQ(body["deviceToken"], "none");
  EXPECT_EQ(body["uuid"], player->uuid());
  std::vector<std::string> keys;
  for (auto& [k, v] : body.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "platform", "idfa", "pseudoId", "deviceToken"}));

  ASSERT_FALSE(player->accessToken.empty());
  EXPECT_EQ(game->accessToken, player->accessToken);
  EXPECT_EQ(server.UserForToken(player->accessToken), player->userId);
  EXPECT_EQ(player->GetCurrency(PlayerSecret::CurrencyType::gold), 200);
  EXPECT_EQ(player->GetCurrency(PlayerSecret::CurrencyType::energy), 5);
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 1);
  EXPECT_GE(probe->Count(ZEV::EventList::SAVE_DATA), 1);

  // The content of the chain: the prompt list, then the current prompt, styles and avatars.
  EXPECT_FALSE(net->ListPrompt().empty());
  Settle();
  EXPECT_FALSE(net->PromptResponse().stringValue.empty());
  EXPECT_EQ(screens->styleCalls, 1);
  EXPECT_FALSE(screens->styleKeys.empty());
  EXPECT_EQ(screens->avatarLoads, 1);
  EXPECT_EQ(ui->loginFailures, 0);

  // Every later request carries the stored token.
  auto balance = server.Control().RequestsTo("/api/user/balance");
  ASSERT_FALSE(balance.empty());
  EXPECT_EQ(balance.back().Header("x-access-token"), player->accessToken);
}

TEST_F(EndpointsLogin, ARetryWhileTheChainRunsJoinsIt) {
  Build();
  auto first = net->InitDataAndLogin();
  auto second = net->InitDataAndLogin();
  EXPECT_TRUE(Wait(first).Resolved());
  EXPECT_TRUE(Wait(second).Resolved());
  Settle();
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 1);
  EXPECT_EQ(server.Control().CountRequests("/api/user/balance"), 1u);
}

TEST_F(EndpointsLogin, ASecondChainRepeatsTheDatabaseStepsAndSkipsTheLogin) {
  Build();
  StartUp();
  EXPECT_TRUE(Wait(net->InitDataAndLogin()).Resolved());
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_EQ(server.Control().CountRequests("/api/system/girlfriend-prompts"), 2u);
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 1);
}

TEST_F(EndpointsLogin, TheAnswersSwitchesSetTheRunState) {
  struct Case {
    bool storyMode;
    int storyModeVer;
    bool isHaveChat;
    int wantStoryModeVer;
    bool wantHaveChat;
  };
  const Case cases[] = {
      {false, 2, false, 0, true},  // story off in the answer: chat is switched on
      {false, 2, true, 0, true},
      {true, 2, false, 2, false},  // the A/B value stands
      {true, 0, false, 0, true},
  };
  Build();
  for (const Case& c : cases) {
    nlohmann::json answer = {{"statusCode", "200"},
                             {"data",
                              {{"accessToken", "raw-token"},
                               {"userInfo", {{"userID", 9}}},
                               {"versionStatus", "no_update"},
                               {"minECpm", 2.5},
                               {"storyMode", c.storyMode},
                               {"isFocusChat", true}}}};
    nettest::RawServer raw(nettest::RawServer::Answer(200, answer.dump()));
    ASSERT_TRUE(API::UseServer(raw.Base()));
    game->accessToken.clear();
    game->storyModeVer = c.storyModeVer;
    game->isHaveChat = c.isHaveChat;
    game->isFocusChat = false;
    EXPECT_TRUE(Wait(net->Login()).Resolved());
    EXPECT_EQ(game->storyModeVer, c.wantStoryModeVer) << c.storyMode << c.storyModeVer << c.isHaveChat;
    EXPECT_EQ(game->isHaveChat, c.wantHaveChat) << c.storyMode << c.storyModeVer << c.isHaveChat;
    EXPECT_TRUE(game->isFocusChat);
    EXPECT_EQ(player->userId, 9);
    EXPECT_FLOAT_EQ(player->wakeupECPMMin, 2.5f);
    EXPECT_EQ(player->accessToken, "raw-token");
  }
}

TEST_F(EndpointsLogin, WithoutConnectionTheChainStopsAndRetryLogsIn) {
  Build();
  ZEV::API::ApplySettings({{"connectivityProbe", "http://127.0.0.1:1/generate_204"}});
  auto o = Wait(net->InitDataAndLogin());
  ASSERT_TRUE(o.Rejected());
  EXPECT_EQ(o.reason, ZEV::NetworkGroup::LOST_CONNECTION);
  EXPECT_EQ(ui->lostShown, 1);
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 0u);

  ZEV::API::ApplySettings({{"connectivityProbe", server.Url("/generate_204")}});
  ui->lostShowing = false;
  EXPECT_TRUE(Wait(net->InitDataAndLogin()).Resolved());
  EXPECT_FALSE(player->accessToken.empty());
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 1);
}

TEST_F(EndpointsLogin, ADatabaseErrorOpensTheLoginFailurePopupAndSendsNothing) {
  std::filesystem::create_directories(ZEV::SqliteHelper::DatabasePath());  // a folder where the file should be
  Build();
  auto o = Wait(net->InitDataAndLogin());
  EXPECT_TRUE(o.Rejected());
  EXPECT_EQ(ui->loginFailures, 1);
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 0u);
}

TEST_F(EndpointsLogin, OnALocalServerAFailedLoginShowsThePopupOnceAndTheChainGoesOn) {
  server.Control().SetFault(LOGIN_PATH, Fault(401));
  Build();
  // The prompt list still goes out, answered 401 without a token: that ends the chain, and
  // the player has seen the popup once.
  auto o = Wait(net->InitDataAndLogin());
  EXPECT_TRUE(o.Rejected());
  EXPECT_FALSE(game->IsLoginSuccess());
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_EQ(server.Control().CountRequests("/api/system/girlfriend-prompts"), 1u);
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 0);
  EXPECT_EQ(ui->loginFailures, 1);
}

TEST_F(EndpointsLogin, TheLoginTimesOutOnTheStartUpLimit) {
  server.Control().SetFault(LOGIN_PATH, Delayed(120000));
  Build();
  auto login = net->Login();
  // Small frames until the request is out (the probe has a short limit of its own), then
  // 9 s of frames: still waiting; past the 10 s start-up limit it has given up.
  ASSERT_TRUE(StepUntil([&] { return server.Control().CountRequests(LOGIN_PATH) == 1; }));
  EXPECT_FALSE(StepUntil([&] { return !login.IsPending(); }, ZEV::NetworkGroup::STARTUP_TIMEOUT - 1, 1.0f));
  EXPECT_TRUE(StepUntil([&] { return !login.IsPending(); }, 5, 1.0f));
  EXPECT_EQ(ui->loginFailures, 1);
  EXPECT_EQ(ui->toasts.size(), 1u);
  server.Stop();
}

TEST_F(EndpointsLogin, ABackendUnauthorizedMidRunClearsTheRunToken) {
  Build();
  StartUp();
  ASSERT_TRUE(game->IsLoginSuccess());
  server.Control().SetFault("/api/user/balance", Fault(401, 1));
  auto o = Wait(net->UserCheckBalance(false));
  EXPECT_TRUE(o.Resolved());
  EXPECT_FALSE(o.HasValue());
  EXPECT_FALSE(game->IsLoginSuccess());
  EXPECT_EQ(ui->loginFailures, 1);

  // The popup's retry therefore logs in again.
  EXPECT_TRUE(Wait(net->InitDataAndLogin()).Resolved());
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 2u);
  EXPECT_TRUE(game->IsLoginSuccess());
}

// The live backend and its fall-back address are two servers here.
class EndpointsFallBack : public EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    fallBack = std::make_unique<sorrel::server::Server>();
    ASSERT_GT(fallBack->Start(0), 0);
    API::Reset();
    API::ApplySettings({{"servers", {{"PRODUCT", server.BaseUrl()}, {"PRODUCT_FALL_BACK", fallBack->BaseUrl()}}},
                        {"connectivityProbe", server.Url("/generate_204")}});
    ASSERT_EQ(API::BASE(), server.BaseUrl());
  }
};

TEST_F(EndpointsFallBack, TheLiveAddressFailingFallsBackAndSticks) {
  server.Control().SetFault(LOGIN_PATH, Fault(500));
  Build();
  StartUp();
  EXPECT_EQ(API::BASE(), fallBack->BaseUrl());
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_EQ(fallBack->Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_EQ(fallBack->UserForToken(player->accessToken), player->userId);
  EXPECT_EQ(ui->loginFailures, 0);

  // Later requests of the run, chat included, go to the fall-back address.
  Settle();
  AddCompanion(1);
  Wait(net->Chat("hello", 1, PlayerSecret::CurrencyType::gold, false));
  EXPECT_EQ(server.Control().CountRequests("/api/chat"), 0u);
  EXPECT_EQ(server.Control().CountRequests("/api/system/girlfriend-prompts"), 0u);
  EXPECT_EQ(fallBack->Control().CountRequests("/api/chat"), 1u);
}

TEST_F(EndpointsFallBack, UnauthorizedOnTheLiveAddressShowsNoPopupWhenTheFallBackAnswers) {
  server.Control().SetFault(LOGIN_PATH, Fault(401));
  Build();
  StartUp();
  EXPECT_EQ(ui->loginFailures, 0);
  EXPECT_TRUE(game->IsLoginSuccess());
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 1);
}

TEST_F(EndpointsFallBack, BothAddressesFailingShowThePopupOnce) {
  server.Control().SetFault(LOGIN_PATH, Fault(401));
  fallBack->Control().SetFault(LOGIN_PATH, Fault(401));
  Build();
  EXPECT_TRUE(Wait(net->Login()).Resolved());
  EXPECT_EQ(ui->loginFailures, 1);
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_EQ(fallBack->Control().CountRequests(LOGIN_PATH), 1u);
  EXPECT_FALSE(game->IsLoginSuccess());
}

}  // namespace

namespace {

sorrel::server::RouteFault Broken(int times = -1) {
  sorrel::server::RouteFault f;
  f.malformedBody = true;
  f.times = times;
  return f;
}

const char* PROMPTS_PATH = "/api/system/girlfriend-prompts";

}  // namespace

TEST_F(EndpointsLogin, EveryStartUpFailureButALostConnectionLeavesOneLoginFailurePopupWhoseRetryLogsIn) {
  struct Case {
    const char* name;
    const char* path;
    sorrel::server::RouteFault fault;
  };
  const Case cases[] = {
      {"login 402", LOGIN_PATH, Fault(402)},        {"login 429", LOGIN_PATH, Fault(429)},
      {"login 500", LOGIN_PATH, Fault(500)},        {"login garbage", LOGIN_PATH, Broken()},
      {"prompts 401", PROMPTS_PATH, Fault(401)},    {"prompts 402", PROMPTS_PATH, Fault(402)},
      {"prompts 429", PROMPTS_PATH, Fault(429)},    {"prompts 500", PROMPTS_PATH, Fault(500)},
      {"prompts garbage", PROMPTS_PATH, Broken()},
  };
  Build();
  for (const Case& c : cases) {
    server.Control().SetFault(c.path, c.fault);
    game->accessToken.clear();
    player->accessToken.clear();  // a fresh install each time
    ui->loginFailures = 0;
    EXPECT_TRUE(Wait(net->InitDataAndLogin()).Rejected()) << c.name;
    EXPECT_EQ(ui->loginFailures, 1) << c.name;

    server.Control().ClearFaults();
    EXPECT_TRUE(Wait(net->InitDataAndLogin()).Resolved()) << c.name;
    EXPECT_TRUE(game->IsLoginSuccess()) << c.name;
    EXPECT_FALSE(net->ListPrompt().empty()) << c.name;
    EXPECT_EQ(ui->loginFailures, 1) << c.name;
  }
}

TEST_F(EndpointsLogin, ALoginAnswerWithoutATokenIsAFailedLogin) {
  nettest::RawServer raw(nettest::RawServer::Answer(200, R"({"statusCode":"200","data":{"accessToken":""}})"));
  ASSERT_TRUE(API::UseServer(raw.Base()));
  ZEV::API::ApplySettings({{"connectivityProbe", server.Url("/generate_204")}});
  Build();
  Wait(net->InitDataAndLogin());
  EXPECT_FALSE(game->IsLoginSuccess());
  EXPECT_EQ(ui->loginFailures, 1);
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 0);
}

TEST_F(EndpointsLogin, ARetryDuringASlowStepAfterAFailedLoginStartsAChainThatLogsIn) {
  server.Control().SetFault(LOGIN_PATH, Fault(500, 1));
  server.Control().SetFault(PROMPTS_PATH, Delayed(60000, 1));
  Build();
  auto first = net->InitDataAndLogin();
  ASSERT_TRUE(StepUntil([&] { return server.Control().CountRequests(PROMPTS_PATH) == 1; }));
  EXPECT_EQ(ui->loginFailures, 1);
  EXPECT_TRUE(first.IsPending());

  // The popup's retry: the running chain is past a failed login, so a new one starts.
  auto second = net->InitDataAndLogin();
  EXPECT_TRUE(Wait(second).Resolved());
  EXPECT_TRUE(game->IsLoginSuccess());
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 2u);
  EXPECT_EQ(probe->Count(GamePlay::LOGIN_SUCCESS), 1);
  // The replaced chain ended quietly: its slow request was dropped and nothing more was shown.
  EXPECT_TRUE(Wait(first).Resolved());
  EXPECT_EQ(ui->loginFailures, 1);
  EXPECT_FALSE(net->ListPrompt().empty());
}

TEST_F(EndpointsLogin, ARetryJoinsARunningChainThatIsLoggedIn) {
  server.Control().SetFault(PROMPTS_PATH, Delayed(300));
  Build();
  auto first = net->InitDataAndLogin();
  ASSERT_TRUE(StepUntil([&] { return server.Control().CountRequests(PROMPTS_PATH) == 1; }));
  ASSERT_TRUE(game->IsLoginSuccess());
  auto second = net->InitDataAndLogin();
  EXPECT_TRUE(Wait(second).Resolved());
  EXPECT_TRUE(first.GetOutcome().Resolved());
  EXPECT_EQ(server.Control().CountRequests(PROMPTS_PATH), 1u);
}

TEST_F(EndpointsLogin, A401ToARequestSentBeforeTheLoginLeavesTheNewLoginStanding) {
  sorrel::server::RouteFault late = Delayed(300, 1);
  late.status = 401;
  server.Control().SetFault("/api/system/girlfriend-style", late);
  Build();
  auto early = net->GetStyle();  // sent without a token
  ASSERT_TRUE(StepUntil([&] { return server.Control().CountRequests("/api/system/girlfriend-style") == 1; }));
  ASSERT_TRUE(Wait(net->Login()).Resolved());
  ASSERT_TRUE(game->IsLoginSuccess());
  Wait(early);
  EXPECT_TRUE(game->IsLoginSuccess());
  EXPECT_EQ(ui->loginFailures, 0);

  // A 401 to a request that carried the current token still ends the login.
  server.Control().SetFault("/api/system/girlfriend-style", Fault(401, 1));
  Wait(net->GetStyle());
  EXPECT_FALSE(game->IsLoginSuccess());
  EXPECT_EQ(ui->loginFailures, 1);
}
