#include <set>

#include "backend/ListPersonaResponse.h"
#include "data/ImageInfo.h"
#include "integration/endpoints_fixture.h"

using namespace endpoints_test;

namespace {

const char* PROMPT_ONE = "/api/system/girlfriend-prompt";
const char* STORIES = "/api/chat/story-template";

class EndpointsContent : public EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    Build();
    StartUp();
    Settle();
    server.Control().ClearRequests();
  }
};

TEST_F(EndpointsContent, APromptComesFromTheLoadedListWithoutARequest) {
  ASSERT_FALSE(net->ListPrompt().empty());
  auto o = Wait(net->GetPrompt());
  ASSERT_TRUE(o.HasValue());
  EXPECT_EQ(o.value->stringValue, net->PromptResponse().stringValue);
  EXPECT_EQ(server.Control().CountRequests(PROMPT_ONE), 0u);
}

TEST_F(EndpointsContent, StoryTemplatesAreHandedOutOnceAndReloadedWhenGone) {
  config->defaultStoryGF.name = "Default";
  config->defaultStoryGF.lastOptionId = 4;
  {
    ZEV::StoryGF story = net->GetRndStoryGF();
    EXPECT_EQ(story.name, "Default");
    EXPECT_EQ(story.lastOptionId, -1);
    EXPECT_EQ(server.Control().CountRequests(STORIES), 0u);
  }
  ASSERT_TRUE(Wait(net->LoadStoryGF()).Resolved());
  const size_t count = net->listStoryGF.size();
  ASSERT_GT(count, 0u);
  EXPECT_TRUE(Wait(net->LoadStoryGF()).Resolved());  // templates left: no request
  EXPECT_EQ(server.Control().CountRequests(STORIES), 1u);

  std::set<int32_t> ids;
  for (size_t i = 0; i < count; ++i) ids.insert(net->GetRndStoryGF().id);
  EXPECT_EQ(ids.size(), count);
  // The last one started exactly one reload; until it lands the default story is handed out.
  EXPECT_EQ(net->GetRndStoryGF().name, "Default");
  ASSERT_TRUE(StepUntil([&] { return !net->listStoryGF.empty(); }));
  EXPECT_EQ(server.Control().CountRequests(STORIES), 2u);
}

TEST_F(EndpointsContent, PersonasAreSortedByViewOrderWithTheirIcons) {
  ASSERT_TRUE(Wait(net->LoadListPersonalityGF()).Resolved());
  const auto& list = game->listServerPersonality;
  ASSERT_GT(list.size(), 1u);
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->viewOrder, list[i]->viewOrder);
  for (const auto& persona : list) EXPECT_TRUE(persona->texture) << persona->key;
}

TEST_F(EndpointsContent, OneFailedPersonaIconLeavesOnlyThatIconEmpty) {
  server.Control().FailPicture("", 1);
  ASSERT_TRUE(Wait(net->LoadListPersonalityGF()).Resolved());
  const auto& list = game->listServerPersonality;
  ASSERT_GT(list.size(), 1u);
  EXPECT_FALSE(list[0]->texture);
  for (size_t i = 1; i < list.size(); ++i) EXPECT_TRUE(list[i]->texture) << list[i]->key;
}

TEST_F(EndpointsContent, ARandomPersonaSendsTheCounterOfItsKind) {
  player->countCharacteristicNewGF = 4;
  player->countCharacteristicNewEgo = 9;
  struct Case {
    ZEV::RandomPersonaType type;
    int personaKey;
    const char* name;
    int count;
  };
  for (Case c : {Case{ZEV::RandomPersonaType::NewGenerate, -1, "NewGenerate", 4},
                 Case{ZEV::RandomPersonaType::ReRandom, 2, "ReRandom", 9}}) {
    auto o = Wait(net->GetRandomPersona(c.type, c.personaKey));
    ASSERT_TRUE(o.HasValue()) << c.name;
    EXPECT_EQ(LastBody("/api/persona/random-persona"),
              nlohmann::json({{"randomType", c.name}, {"personaKey", c.personaKey}, {"countTime", c.count}}));
  }
}

TEST_F(EndpointsContent, ACompanionIsCreatedFromThePicture) {
  auto picture = std::make_shared<ZEV::ImageInfo>();
  picture->imageId = 5;
  picture->imageUrl = server.Url("/static/images/a.png");
  picture->seed = "123";
  game->tempPersona = 2;
  struct Case {
    std::string seaartPrompt;
    nlohmann::json wantPrompt;
  };
  for (const Case& c : {Case{"", nullptr}, Case{"red hair", "red hair"}}) {
    game->seaartPrompt = c.seaartPrompt;
    auto o = Wait(net->CreateNewGirlFriend("Ava", picture));
    ASSERT_TRUE(o.HasValue());
    ASSERT_TRUE(o.value->data);
    EXPECT_EQ(o.value->data->firstName, "Ava");
    auto body = LastBody("/api/girlfriend");
    EXPECT_EQ(body["prompt"], c.wantPrompt);
    EXPECT_EQ(body["personaKey"], 2);
    EXPECT_EQ(body["imageId"], 5);
    EXPECT_EQ(body["seed"], "123");
  }
}

}  // namespace
