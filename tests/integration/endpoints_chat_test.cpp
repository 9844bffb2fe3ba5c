#include "integration/endpoints_fixture.h"

using namespace endpoints_test;
using Currency = ZEV::PlayerSecret::CurrencyType;

namespace {

class EndpointsChat : public EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    Build();
    StartUp();
    server.Control().ClearRequests();
  }
  std::vector<nlohmann::json> ChatBodies() {
    std::vector<nlohmann::json> out;
    for (const auto& r : server.Control().RequestsTo("/api/chat"))
      if (r.method == "POST") out.push_back(nlohmann::json::parse(r.body, nullptr, false));
    return out;
  }
};

TEST_F(EndpointsChat, EveryMessageCountsFailuresIncluded) {
  auto gf = AddCompanion(11);
  server.Control().SetFault("POST /api/chat", Fault(500, 1));
  for (int i = 0; i < 3; ++i) Wait(net->Chat("message " + std::to_string(i), 11, Currency::gold, false));
  auto bodies = ChatBodies();
  ASSERT_EQ(bodies.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bodies[static_cast<size_t>(i)]["userChatCount"], i + 1);
  EXPECT_EQ(gf->countSent, 3);
}

TEST_F(EndpointsChat, TheBodyCarriesItsFieldsInOrder) {
  AddCompanion(11);
  std::vector<std::string> logs;
  int logId = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType) { logs.push_back(m); });
  Wait(net->Chat("secret words", 11, Currency::energy, true));
  engine::Log::Unsubscribe(logId);
  for (const auto& line : logs) EXPECT_EQ(line.find("secret words"), std::string::npos) << line;
  auto requests = server.Control().RequestsTo("/api/chat");
  ASSERT_EQ(requests.size(), 1u);
  auto body = nlohmann::ordered_json::parse(requests[0].body);
  std::vector<std::string> keys;
  for (auto& [k, v] : body.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"content", "botId", "personaKey", "userChatCount", "isDebug", "currencyCode",
                                            "isResend"}));
  EXPECT_EQ(body["content"], "secret words");
  EXPECT_EQ(body["botId"], 11);
  EXPECT_EQ(body["currencyCode"], "energy");
  EXPECT_EQ(body["isResend"], true);
  EXPECT_EQ(body["personaKey"], -1);
}

TEST_F(EndpointsChat, ThePersonaKeyIsTheAddressedCompanions) {
  AddCompanion(11, 7);
  player->curGF = AddCompanion(12, 3);
  struct Case {
    bool personalities;
    int want;
  };
  for (Case c : {Case{true, 7}, Case{false, -1}}) {
    game->isHaveChatPersonalities = c.personalities;
    Wait(net->Chat("hi", 11, Currency::gold, false));
    EXPECT_EQ(ChatBodies().back()["personaKey"], c.want);
  }
}

TEST_F(EndpointsChat, AnUnknownCompanionIsRejectedAndNothingIsSent) {
  AddCompanion(11);
  auto chat = Wait(net->Chat("hi", 99, Currency::gold, false));
  EXPECT_TRUE(chat.Rejected());
  auto story = Wait(net->ChatStory(99, 1, 2, "option"));
  EXPECT_TRUE(story.Rejected());
  Settle(5);
  EXPECT_EQ(server.Control().CountRequests("/api/chat"), 0u);
}

TEST_F(EndpointsChat, AStoryMessageCarriesTheStoryAndTheOption) {
  auto gf = AddCompanion(11);
  gf->countSent = 4;
  Wait(net->ChatStory(11, 3, 17, "I open the door"));
  auto requests = server.Control().RequestsTo("/api/chat");
  ASSERT_EQ(requests.size(), 1u);
  auto body = nlohmann::ordered_json::parse(requests[0].body);
  EXPECT_EQ(body, nlohmann::ordered_json({{"content", "I open the door"},
                                          {"botId", 11},
                                          {"prevChatList", nlohmann::ordered_json::array()},
                                          {"promptId", 3},
                                          {"chatTemplateId", 17},
                                          {"userChatCount", 5}}));
}

TEST_F(EndpointsChat, ACancelledStoryMessageSettlesAsCancelledWithoutAToast) {
  AddCompanion(11);
  sorrel::server::RouteFault slow;
  slow.delayMs = 5000;
  server.Control().SetFault("POST /api/chat", slow);
  auto token = ZEV::CancellationToken::Create();
  auto p = net->ChatStory(11, 3, 17, "wait", token);
  StepUntil([&] { return server.Control().CountRequests("/api/chat") > 0; });
  token.Cancel();
  EXPECT_TRUE(Wait(p).Cancelled());
  EXPECT_TRUE(ui->toasts.empty());
  server.Control().ClearFaults();
}

TEST_F(EndpointsChat, HistoryAsksForTheNewestTenRows) {
  AddCompanion(11);
  auto o = Wait(net->GetChat(11));
  EXPECT_TRUE(o.HasValue());
  auto requests = server.Control().RequestsTo("/api/chat");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].query, "page=1&pageSize=10&order=-id&botId=11");
}

}  // namespace
