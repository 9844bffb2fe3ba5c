/*
 * Checks how the network object behaves with isMorvoServer set: login, prompts, styles and
 * companion creation are answered from configured or computed data, while chat still reaches the
 * test server. The fixture sets the flag, a stored token, three prompts and a style JSON before
 * calling Build(). Each test then awaits a call through Wait() and compares its result, the game
 * and player state, and the requests the server counted.
 */
#include <set>

#include "backend/MorvoServerAnswers.h"
#include "core/EventList.h"
#include "data/ImageInfo.h"
#include "integration/endpoints_fixture.h"

using namespace endpoints_test;
using ZEV::MorvoServerAnswers;

namespace {

const char* STYLE_JSON =
    R"({"statusCode":"200","data":{"count":2,"rows":[{"key":"anime","value":"Anime"},{"key":"real","value":"Real"}]}})";

class EndpointsOffline : public EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    game->isMorvoServer = true;
    player->accessToken = "stored-token";
    config->morvoPromptConfig->fakePrompts = {"one", "two", "three"};
    config->morvoStyleConfig->jsonStyleResponse = STYLE_JSON;
    Build();
  }
};

TEST_F(EndpointsOffline, TheLoginIsAnsweredWithoutTheBackendAndKeepsTheStoredToken) {
  // Both values start as the opposite of what is expected below, so the checks prove that the
  // login itself wrote them.
  game->storyModeVer = 2;
  game->isHaveChat = false;
  ASSERT_TRUE(Wait(net->InitDataAndLogin()).Resolved());
  Settle();
  EXPECT_EQ(server.Control().CountRequests(LOGIN_PATH), 0u);
  EXPECT_EQ(game->accessToken, MorvoServerAnswers::PLACEHOLDER_TOKEN);
  EXPECT_TRUE(game->IsLoginSuccess());
  EXPECT_EQ(player->accessToken, "stored-token");
  EXPECT_EQ(game->storyModeVer, 0);
  EXPECT_TRUE(game->isHaveChat);
  EXPECT_EQ(probe->Count(ZEV::EventList::GamePlay::LOGIN_SUCCESS), 1);
  // The canned styles fill the creation screen; the backend is not asked for them.
  EXPECT_EQ(screens->styleCalls, 1);
  EXPECT_EQ(screens->styleKeys, (std::vector<std::string>{"anime", "real"}));
  EXPECT_EQ(server.Control().CountRequests("/api/system/girlfriend-style"), 0u);
  EXPECT_EQ(server.Control().CountRequests("/api/system/girlfriend-prompt"), 0u);
}

TEST_F(EndpointsOffline, AChatStillGoesToTheBackendWithThePlaceholderToken) {
  ASSERT_TRUE(Wait(net->Login()).Resolved());
  AddCompanion(0);
  // The outcome of the chat is not checked, because only the request that reached the server
  // matters here.
  Wait(net->Chat("hi", 0, ZEV::PlayerSecret::CurrencyType::gold, false));
  auto chats = server.Control().RequestsTo("/api/chat");
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].Header("x-access-token"), MorvoServerAnswers::PLACEHOLDER_TOKEN);
}

TEST_F(EndpointsOffline, CannedPromptsComeOncePerCycle) {
  // A multiset ignores the order of the draws but counts repeats, so drawing "one" twice within a
  // cycle would fail.
  std::multiset<std::string> drawn;
  for (int i = 0; i < 3; ++i) {
    auto o = Wait(net->GetPrompt());
    ASSERT_TRUE(o.HasValue());
    EXPECT_EQ(o.value->key, "-1");
    drawn.insert(o.value->stringValue);
  }
  EXPECT_EQ(drawn, (std::multiset<std::string>{"one", "two", "three"}));
  auto fourth = Wait(net->GetPrompt());
  // The fourth draw refills the used-up pool with three prompts and takes one, which leaves two.
  EXPECT_EQ(config->morvoPromptConfig->tempFakePrompts.size(), 2u);
  EXPECT_NE(fourth.value->stringValue, "");
  EXPECT_TRUE(net->PromptResponse().stringValue.empty());  // the current prompt is not changed

  config->morvoPromptConfig->fakePrompts.clear();
  // Two prompts are still in the pool at this point, so both lists must be emptied to reach the
  // case with nothing to draw. The call then still gives a value, with empty text.
  config->morvoPromptConfig->tempFakePrompts.clear();
  EXPECT_EQ(Wait(net->GetPrompt()).value->stringValue, "");
}

TEST_F(EndpointsOffline, TheStyleListIsDecodedAnewEachTime) {
  auto first = Wait(net->GetStyle());
  ASSERT_TRUE(first.HasValue());
  // Changes the first answer. If both calls shared one decoded object, the second would show 0
  // rows instead of 2.
  first.value->data->rows.clear();
  auto second = Wait(net->GetStyle());
  ASSERT_TRUE(second.HasValue());
  EXPECT_EQ(second.value->data->rows.size(), 2u);
  EXPECT_EQ(screens->styleCalls, 2);
}

TEST_F(EndpointsOffline, CompanionIdsAreOneAboveTheHighest) {
  ASSERT_TRUE(Wait(store->InitSqliteDatabase()).Resolved());
  auto picture = std::make_shared<ZEV::ImageInfo>();
  picture->imageUrl = "http://127.0.0.1:1/p.png";
  player->lastestStyle = "anime";
  struct Case {
    std::vector<int64_t> ids;
    int64_t want;
  };
  // {0, 5} gives 6, so gaps are not filled and the count is not used. {3, 1} gives 4, so the
  // highest id counts, not the last one. An empty list starts at 0.
  for (const Case& c : {Case{{}, 0}, Case{{0, 1}, 2}, Case{{0, 5}, 6}, Case{{3, 1}, 4}}) {
    player->listGirlFriend.clear();
    for (int64_t id : c.ids) AddCompanion(id);
    auto o = Wait(net->CreateNewGirlFriend("Mia", picture));
    ASSERT_TRUE(o.HasValue());
    EXPECT_EQ(o.value->data->id, c.want);
    EXPECT_EQ(o.value->data->firstName, "Mia");
    EXPECT_EQ(o.value->data->style, "anime");
    EXPECT_EQ(o.value->data->avatar, "http://127.0.0.1:1/p.png");
  }
  EXPECT_EQ(server.Control().CountRequests("/api/girlfriend"), 0u);
}

}  // namespace
