// One purchase, one charge: every charging call whose answer is lost on the way (the server
// applied it, the client saw a reset) and is then tried again as the same action is charged and
// stored once, because both tries carry the action's idempotency key.
#include <httplib.h>

#include "backend/IdempotencyKey.h"
#include "integration/endpoints_fixture.h"

using namespace endpoints_test;
using Currency = ZEV::PlayerSecret::CurrencyType;
using ZEV::IdempotencyKey;

namespace {

class EndpointsCharges : public EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    Build();
    StartUp();
    server.Control().SetChatFloodLimit(0);
  }
  // A companion the server knows, in the player record too.
  int64_t ServerCompanion() {
    httplib::Client http("127.0.0.1", server.Port());
    const httplib::Headers headers{{"x-access-token", player->accessToken}};
    auto made = http.Post("/api/girlfriend", headers, R"({"name":"Ana","imageId":-1,"avatarUrl":"a","seed":"1"})",
                          "application/json");
    EXPECT_TRUE(made && made->status == 201);
    const int64_t id = made ? nlohmann::json::parse(made->body)["data"]["id"].get<int64_t>() : -1;
    player->curGF = AddCompanion(id);
    return id;
  }
  void LoseNextAnswer(const std::string& route) {
    sorrel::server::RouteFault lost;
    lost.dropAnswer = true;
    lost.times = 1;
    server.Control().SetFault(route, lost);
  }
  double Gold() { return *server.Balance(player->userId, "gold"); }
  std::vector<std::string> KeysSentTo(const std::string& path) {
    std::vector<std::string> keys;
    for (const auto& r : server.Control().RequestsTo(path)) keys.push_back(r.Header(IdempotencyKey::HEADER));
    return keys;
  }
};

TEST_F(EndpointsCharges, EachChargingCallWithItsAnswerLostOnceIsChargedOnce) {
  const int64_t bot = ServerCompanion();
  struct Case {
    const char* name;
    const char* path;
    std::function<engine::Promise<ZEV::Response>()> call;
    double price;
  };
  const IdempotencyKey tap = IdempotencyKey::ForTap("refill");
  auto chat = [this, bot]() {
    engine::Promise<ZEV::Response> done;
    net->Chat("are you there?", bot, Currency::gold, false, 41).Done([done](const engine::Outcome<ZEV::ChatResponse>& o) {
      if (o.HasValue()) return done.Resolve(*o.value);
      done.ResolveEmpty();
    });
    return done;
  };
  const Case cases[] = {
      {"chat", "/api/chat", chat, 1},
      {"gallery slot", "/api/user/post-gallery", [this] { return net->UserUnlockGallery(3, Currency::gold); }, 20},
      {"companion slot", "/api/user/unlock-slot", [this] { return net->UserUnlockGF(3, Currency::gold); }, 50},
      {"refill by gold", "/api/user/refill-exchange", [this, tap] { return net->RefillByCurrency(tap); }, 10},
  };
  for (const Case& c : cases) {
    const double before = Gold();
    LoseNextAnswer(c.path);
    auto lost = Wait(c.call());
    EXPECT_FALSE(lost.HasValue()) << c.name;
    EXPECT_DOUBLE_EQ(before - Gold(), c.price) << c.name << ": the lost try was applied";
    auto again = Wait(c.call());
    EXPECT_TRUE(again.HasValue()) << c.name;
    EXPECT_DOUBLE_EQ(before - Gold(), c.price) << c.name << ": charged once";
    const auto keys = KeysSentTo(c.path);
    ASSERT_EQ(keys.size(), 2u) << c.name;
    EXPECT_FALSE(keys[0].empty()) << c.name;
    EXPECT_EQ(keys[0], keys[1]) << c.name;
  }
  // The message is stored once on the server, with its reply.
  httplib::Client http("127.0.0.1", server.Port());
  auto history = http.Get(("/api/chat?botId=" + std::to_string(bot)).c_str(), {{"x-access-token", player->accessToken}});
  ASSERT_TRUE(history);
  EXPECT_EQ(nlohmann::json::parse(history->body)["data"]["count"], 2);
}

TEST_F(EndpointsCharges, KeysNameTheActionNotTheTry) {
  const int64_t bot = ServerCompanion();
  // A new tap is a new purchase; a resend of a message is the same one.
  const double before = Gold();
  Wait(net->RefillByCurrency());
  Wait(net->RefillByCurrency());
  EXPECT_DOUBLE_EQ(before - Gold(), 20);
  Wait(net->Chat("hello", bot, Currency::gold, false, 7));
  Wait(net->Chat("hello", bot, Currency::gold, true, 7));
  EXPECT_DOUBLE_EQ(before - Gold(), 21);
  Wait(net->Chat("hello", bot, Currency::gold, false, 8));
  EXPECT_DOUBLE_EQ(before - Gold(), 22) << "another row is another message";

  const auto keys = KeysSentTo("/api/chat");
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0], IdempotencyKey::ForChatMessage(7, bot, "hello").Value());
  EXPECT_EQ(keys[0].find("hello"), std::string::npos) << "the key never carries the text";
  EXPECT_NE(IdempotencyKey::ForChatMessage(7, bot, "hello"), IdempotencyKey::ForChatMessage(7, bot, "hullo"));
  EXPECT_EQ(IdempotencyKey::ForGalleryUnlock(bot, 3).Value(), "gallery-" + std::to_string(bot) + "-3");
  Wait(net->UserUnlockGallery(3, Currency::gold));
  EXPECT_EQ(KeysSentTo("/api/user/post-gallery").back(), IdempotencyKey::ForGalleryUnlock(bot, 3).Value());
  // Requests without a key stay as they were.
  Wait(net->Chat("no row yet", bot, Currency::gold, false));
  EXPECT_FALSE(server.Control().RequestsTo("/api/chat").back().HasHeader(IdempotencyKey::HEADER));
}

}  // namespace
