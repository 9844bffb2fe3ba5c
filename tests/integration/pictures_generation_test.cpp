// Picture generation: the route, the two paths, the fallback to the search sources and the
// minimum wait of one-picture generations.
#include "pictures_fixture.h"

#include <chrono>

#include "core/EventList.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Time.h"

namespace {

using pictures_test::ART;
using pictures_test::GENERATE;
using pictures_test::InfoPtr;
using pictures_test::PicturesTest;
using sorrel::server::ServerControl;
using ZEV::ImageInfo;

class PictureGeneration : public PicturesTest {};

TEST_F(PictureGeneration, ANewCompanionUsesTheFirstPathWithoutSeed) {
  ZEV::ListImageInfo list = Generate(2);
  ASSERT_EQ(list.data.size(), 2u);
  for (const InfoPtr& info : list.data) {
    ASSERT_TRUE(info && info->texture);
    EXPECT_EQ(info->source, ImageInfo::SERVER_GENERATE);
    EXPECT_EQ(info->prompt, "a quiet knight");
    EXPECT_EQ(info->originPrompt, "a quiet knight");
    EXPECT_TRUE(info->requestPrompt && !info->requestPrompt->empty());
    EXPECT_TRUE(info->negativePrompt && !info->negativePrompt->empty());
    EXPECT_GT(info->imageId, 0);
  }
  nlohmann::json body = Body(GENERATE, 0);
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(Count(GENERATE), 1u);
  EXPECT_EQ(body["seed"], "");
  EXPECT_EQ(body["size"], 2);
  EXPECT_EQ(body["safetyChecker"], "no");
  EXPECT_EQ(body["ecpm"], 0);
  // The raw text is compared because parsing into nlohmann::json sorts the keys and loses the
  // order they were sent in. The first 10 characters show that prompt comes first.
  EXPECT_EQ(server.Control().RequestsTo(GENERATE)[0].body.substr(0, 10), R"({"prompt":)");
}

TEST_F(PictureGeneration, AnExistingCompanionUsesHerPathAndHerAvatarsSeed) {
  InfoPtr avatar = Generate(1).data.at(0);
  ASSERT_TRUE(avatar);
  // The seed is changed before the companion is created, so that the record kept for her avatar
  // carries a value the server did not choose. Finding 4242 in the later request shows that it was
  // read from that record.
  avatar->seed = "4242";
  auto created = Value(net->CreateNewGirlFriend("Ava", avatar));
  ASSERT_TRUE(created.data);
  EXPECT_EQ(created.data->avatar, avatar->imageUrl);
  // Creation alone does not put her in the player's list here. The test adds her, so that the
  // generation below can find her by id.
  player->listGirlFriend.push_back(created.data);
  // Drops the request that drew the avatar, otherwise the check for zero calls on the first path
  // would count it.
  server.Control().ClearRequests();

  ZEV::ListImageInfo list = Generate(1, created.data->id);
  ASSERT_EQ(list.data.size(), 1u);
  const std::string path = "/api/girlfriend/" + std::to_string(created.data->id) + "/generate-image";
  ASSERT_EQ(Count(path.c_str()), 1u);
  EXPECT_EQ(Body(path.c_str(), 0)["seed"], "4242");
  EXPECT_EQ(Count(GENERATE), 0u);
}

TEST_F(PictureGeneration, RegenerationWithoutCompanionOrAvatarRecordRejectsBeforeThePost) {
  // Two different causes of rejection: id 999 belongs to no companion in the list, while id 5 is
  // in the list but her avatar URL has no stored picture record.
  auto unknown = Wait(net->GetListNewImage(1, "p", "anime", 999, true));
  EXPECT_TRUE(unknown.Rejected());
  auto gf = AddCompanion(5);
  gf->avatar = ArtUrl(1);  // no record for it
  auto noRow = Wait(net->GetListNewImage(1, "p", "anime", 5, true));
  EXPECT_TRUE(noRow.Rejected());
  EXPECT_EQ(server.Control().CountRequests("/api/girlfriend/5/generate-image"), 0u);
  EXPECT_EQ(player->tickLastInterGenImage, 0) << "no stamp on a rejection";
}

TEST_F(PictureGeneration, TheRouteFollowsTheRunStateAndTheEcpmRule) {
  struct Case {
    bool seaArtOnly;
    bool byEcpm;
    float revenue;
    bool search;
  };
  // The first case searches in spite of its high revenue, because seaArtOnly decides alone. With
  // byEcpm, revenue counts times 1000: 0.005 gives 5 and searches, 0.02 gives 20 and generates,
  // and 0 searches. With both flags off, even zero revenue generates. The limit therefore lies
  // somewhere between 5 and 20.
  for (Case c : {Case{true, false, 0.5f, true}, Case{false, true, 0.005f, true}, Case{false, true, 0.02f, false},
                 Case{false, true, 0.0f, true}, Case{false, false, 0.0f, false}}) {
    game->isSeaArtOnly = c.seaArtOnly;
    game->isSeaArtByEcpm = c.byEcpm;
    game->isRevInterCheat = true;
    game->lastRevInterCheat = c.revenue;
    // The counts below are for one case, so the requests of the previous turn have to go first.
    server.Control().ClearRequests();
    ZEV::ListImageInfo list = Generate(1);
    ASSERT_EQ(list.data.size(), 1u);
    EXPECT_EQ(Count(GENERATE), c.search ? 0u : 1u) << c.revenue;
    EXPECT_EQ(Count(ART), c.search ? 1u : 0u) << c.revenue;
    ASSERT_TRUE(list.data[0]);
    EXPECT_EQ(list.data[0]->source, c.search ? ImageInfo::SEAART_SEARCH : ImageInfo::SERVER_GENERATE);
    if (!c.search) {
      // The request carries the revenue times 1000, so 0.02 is sent as 20. Search cases post
      // nothing to this route and have no body to look at.
      EXPECT_FLOAT_EQ(Body(GENERATE, 0)["ecpm"].get<float>(), c.revenue * 1000.0f);
    }
  }
}

TEST_F(PictureGeneration, ABalanceRejectionStopsWithoutFallbackOrStamp) {
  ASSERT_TRUE(server.SetBalance(player->userId, "gold", 0));
  // With a step of 5, a generation that was counted by mistake would leave an extra wait of 5.
  // With a step of 0 the last check could not tell the difference.
  game->timeIncreDelayGenImage = 5;
  auto o = Wait(net->GetListNewImage(1, "p", "anime", -1, false));
  ASSERT_TRUE(o.Rejected());
  EXPECT_EQ(o.reason, "You do not have enough balance to do this action");
  EXPECT_EQ(Count(ART), 0u);
  EXPECT_EQ(player->tickLastInterGenImage, 0);
  EXPECT_FLOAT_EQ(player->totalDelayInterGenImage, 0);
}

TEST_F(PictureGeneration, AnAnswerWithoutDataOrWithAMissingRecordTakesTheSearchRoute) {
  server.Control().SetFault(GENERATE, endpoints_test::Fault(200, 1));
  ZEV::ListImageInfo list = Generate(2);
  EXPECT_EQ(list.data.size(), 2u);
  // The search route makes one request per picture, so a request for two pictures gives two.
  EXPECT_EQ(Count(ART), 2u);
  EXPECT_EQ(Lines("GetNewImage: the answer has no data"), 1);

  // A nude picture whose outside replacement finds nothing leaves a hole: the whole request
  // goes to the search route, which finds nothing either.
  for (int page = 1; page <= 10; ++page) server.Control().SetArtPage(page, {});
  server.Control().SetNextPictures(ServerControl::PictureRoute::Generate, {{0.5f, true, false, ""}});
  logs.clear();
  list = Generate(1);
  // The list keeps its length when the search finds nothing: one picture was asked for, and one
  // null entry comes back. Code that reads such a list must check each entry before using it.
  ASSERT_EQ(list.data.size(), 1u);
  EXPECT_FALSE(list.data[0]);
  EXPECT_EQ(Lines("GetNewImage: a record is missing"), 1);
}

TEST_F(PictureGeneration, AnEmptyPictureListIsAnEmptyResult) {
  // An answer with an empty list counts as a valid answer, unlike one without data or with a null
  // record, so there is no fallback to the search route.
  server.Control().SetNextPictures(ServerControl::PictureRoute::Generate, {});
  ZEV::ListImageInfo list = Generate(1);
  EXPECT_TRUE(list.data.empty());
  EXPECT_EQ(Count(ART), 0u);
}

TEST_F(PictureGeneration, OnePictureGenerationsWaitAMinimumThatGrowsWithUse) {
  // This clock moves only through Advance(), so the time between two generations is exactly what
  // the test sets, however many steps Wait() takes.
  auto clock = std::make_shared<engine::ManualClockSource>(std::chrono::system_clock::now());
  engine::Clock::SetSource(clock);
  game->minDelayGenerateImage = 0;
  game->timeIncreDelayGenImage = 5;

  // The first generation has no earlier stamp and a minimum of 0, so it does not wait. It leaves a
  // stamp and raises the extra wait from 0 to 5.
  Generate(1);
  EXPECT_FLOAT_EQ(net->TotalTimeGenImage(), 0);
  EXPECT_FLOAT_EQ(player->totalDelayInterGenImage, 5);
  const int64_t firstStamp = player->tickLastInterGenImage;
  EXPECT_NE(firstStamp, 0);

  clock->Advance(std::chrono::seconds(1));
  // A request for two pictures neither waits nor touches the stamp or the extra wait. The next
  // single picture is therefore still measured from the first stamp.
  Generate(2);
  EXPECT_FALSE(net->IsTimeDelayGenImage());
  EXPECT_FLOAT_EQ(player->totalDelayInterGenImage, 5) << "two pictures leave the extra wait";
  EXPECT_EQ(player->tickLastInterGenImage, firstStamp);

  clock->Advance(std::chrono::seconds(1));
  const double started = engine::Time::realtimeSinceStartup();
  Generate(1);
  // Two seconds have passed since the first stamp, so 5 - 2 = 3 seconds remain to wait. The new
  // extra wait is those 3 plus the step of 5, which makes 8.
  EXPECT_FLOAT_EQ(net->TotalTimeGenImage(), 3);
  // The wait is measured on the engine's running time, not on the manual clock, which stands still
  // during the call. The limit is 2.99 rather than 3 to leave room for rounding in the time steps.
  EXPECT_GE(engine::Time::realtimeSinceStartup() - started, 2.99);
  EXPECT_FLOAT_EQ(player->totalDelayInterGenImage, 8);
  // The clock source is set on the class and not on the fixture, so the manual one is taken out
  // here, before other tests read the time.
  engine::Clock::SetSource(nullptr);
}

TEST_F(PictureGeneration, WithoutDelaysAOnePictureGenerationStillStampsAndSaves) {
  // Start-up may already have saved, so saves are counted from here. The single picture adds one
  // and the pair adds none.
  const int saves = probe->Count(ZEV::EventList::SAVE_DATA);
  Generate(1);
  EXPECT_NE(player->tickLastInterGenImage, 0);
  EXPECT_EQ(probe->Count(ZEV::EventList::SAVE_DATA), saves + 1);
  Generate(2);
  EXPECT_EQ(probe->Count(ZEV::EventList::SAVE_DATA), saves + 1);
}

}  // namespace

namespace {

TEST_F(PictureGeneration, ATapsRetryWithItsKeyIsChargedOnce) {
  const auto key = ZEV::IdempotencyKey::ForTap("picture");
  const double before = server.Balance(player->userId, "gold").value_or(0);
  // Both turns pass the same key, as a retry would. Two requests arrive, but the balance falls by
  // 10 once, so the repeat is recognised by its key and not held back on the client.
  for (int i = 0; i < 2; ++i) Value(net->GetListNewImage(1, "p", "anime", -1, false, key), 9000);
  EXPECT_DOUBLE_EQ(server.Balance(player->userId, "gold").value_or(0), before - 10);
  auto requests = server.Control().RequestsTo(GENERATE);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Header("Idempotency-Key"), key.Value());
  EXPECT_EQ(requests[1].Header("Idempotency-Key"), key.Value());

  // No key is passed this time, so the request carries a different one and costs another 10, which
  // makes 20 in all.
  Generate(1);
  EXPECT_DOUBLE_EQ(server.Balance(player->userId, "gold").value_or(0), before - 20) << "a new tap, a new key";
  EXPECT_NE(server.Control().RequestsTo(GENERATE).back().Header("Idempotency-Key"), key.Value());
}

}  // namespace
