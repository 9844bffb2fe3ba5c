// Picture wire records, the records built from them, the cache file names and the memory bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/CreateNewImageRequest.h"
#include "backend/DecimalText.h"
#include "backend/GenerateImageResponse.h"
#include "backend/NetworkGroup.h"
#include "backend/PictureFiles.h"
#include "backend/SaveRequest.h"
#include "backend/SearchImageRequest.h"
#include "backend/SeaartRequest.h"
#include "backend/SeaartResponse.h"
#include "backend/TextureCache.h"
#include "backend/VerifyImageResponse.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"
#include "support/TempDataDir.h"

using namespace ZEV;

namespace {

// Rounding starts from the shortest decimal text of the float, not its exact binary value. For
// example, 1.005f is stored slightly below 1.005 and would round to 1.00, but its text "1.005"
// gives 1.01.
TEST(PictureRecords, TwoDecimalsRoundHalfAwayFromZeroOnTheShortestForm) {
  struct Case {
    float value;
    const char* want;
  };
  // Trailing zeros are dropped, so 7.5 stays "7.5" and 99.995 becomes "100". A negative value that
  // rounds to zero loses its sign, and 1e-7 checks a value whose shortest form may use an
  // exponent.
  for (Case c : {Case{12.345f, "12.35"}, Case{7.5f, "7.5"}, Case{0.0f, "0"}, Case{0.8765f, "0.88"}, Case{0.005f, "0.01"},
                 Case{0.004f, "0"}, Case{1.995f, "2"}, Case{99.995f, "100"}, Case{-1.005f, "-1.01"}, Case{-0.001f, "0"},
                 Case{1e-7f, "0"}, Case{5.0f, "5"}, Case{10.1f, "10.1"}, Case{123456.7f, "123456.7"}})
    EXPECT_EQ(DecimalText::UpToTwoDecimals(c.value), c.want) << c.value;
}

TEST(PictureRecords, APictureWithoutIdOrSeedKeepsTheDefaults) {
  auto read = engine::Json::FromJson<ImageDataResponse>(R"({"imageUrl":"http://h/a.png","similarityScore":0.8765})");
  ASSERT_TRUE(read.Ok()) << read.error;
  // Keys absent from the answer leave the record's initial values alone, so -1 stands for an
  // unknown id, and the seed holds the same marker as text.
  EXPECT_EQ(read.value->id, -1);
  EXPECT_EQ(read.value->seed, "-1");
  EXPECT_EQ(read.value->source, ImageDataResponse::SERVER_GENERATE);
  EXPECT_FALSE(read.value->idClient.has_value());

  auto full = engine::Json::FromJson<GenerateImageResponse>(
      R"({"statusCode":"200","data":{"images":[{"id":7,"seed":"s","imageUrl":"u","renderId":9,"isNudeTrigger":true}],
          "model":"m","originPrompt":"o","requestPrompt":"r","negativePrompt":"n"}})");
  ASSERT_TRUE(full.Ok()) << full.error;
  ASSERT_TRUE(full.value->data && full.value->data->images);
  const ImageDataResponse& image = full.value->data->images->front();
  EXPECT_EQ(image.id, 7);
  EXPECT_TRUE(image.isNudeTrigger);
  EXPECT_EQ(full.value->data->requestPrompt, "r");
  // An absent list stays empty as an optional, which callers can tell apart from a list with no
  // pictures.
  EXPECT_FALSE(engine::Json::FromJson<GenerateImageResponse>(R"({"data":{}})").value->data->images.has_value());
}

// The copy is deliberately partial: renderId 44 falls back to 0 and the prompt to an empty text,
// while id, address and model survive. A field added to these records needs a decision about
// whether Copy carries it.
TEST(PictureRecords, CopiesLeaveOutTheRenderIdAndThePrompts) {
  ImagesResponse images;
  ImageDataResponse picture;
  picture.id = 3;
  picture.renderId = 44;
  picture.imageUrl = "u";
  images.images = std::vector<ImageDataResponse>{picture};
  images.model = "m";
  images.originPrompt = "o";
  GenerateImageResponse answer;
  answer.data = images;
  GenerateImageResponse copy = answer.Copy();
  ASSERT_TRUE(copy.data && copy.data->images);
  EXPECT_EQ(copy.data->images->front().id, 3);
  EXPECT_EQ(copy.data->images->front().imageUrl, "u");
  EXPECT_EQ(copy.data->images->front().renderId, 0);
  EXPECT_EQ(copy.data->model, "m");
  EXPECT_EQ(copy.data->originPrompt, "");
}

TEST(PictureRecords, BodiesKeepTheirKeyOrder) {
  JsonDotNetModule json;
  CreateNewImageRequest create;
  create.prompt = "p";
  create.style = "anime";
  create.size = 2;
  create.ecpm = 12.5f;
  // Only the first four fields are set here; the rest of the body shows the defaults that are sent
  // when a caller leaves them alone.
  EXPECT_EQ(json.ToJson(create),
            R"({"prompt":"p","style":"anime","size":2,"safetyChecker":"no","seed":"","ecpm":12.5,"isRegenerate":false})");
  SearchImageRequest search;
  search.style = "anime";
  search.prompt = "p";
  EXPECT_EQ(json.ToJson(search), R"({"style":"anime","prompt":"p","size":1})");
  SaveRequest save;
  save.imageId = 5;
  save.seed = "9";
  save.imageUrl = "u";
  // The prompt key is written even when no prompt was given, with null as its value; setting it
  // changes only that value.
  EXPECT_EQ(json.ToJson(save), R"({"imageId":5,"seed":"9","imageUrl":"u","prompt":null})");
  save.prompt = "kw";
  EXPECT_EQ(json.ToJson(save), R"({"imageId":5,"seed":"9","imageUrl":"u","prompt":"kw"})");
  SeaartRequest art;
  art.keyword = "k";
  EXPECT_EQ(json.ToJson(art),
            R"({"page":1,"page_size":20,"order_by":"hot","type":"community","keyword":"k","time_to":1924880400000})");
}

TEST(PictureRecords, OutsideAnswersTellAMissingBannerFromAnEmptyUrl) {
  auto read = engine::Json::FromJson<SeaartResponse>(R"({"data":{"items":[{"id":"a","banner":{"url":"u","nsfw":1}},{"id":"b"}]}})");
  ASSERT_TRUE(read.Ok());
  const auto& items = *read.value->data->items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].banner->url, "u");
  // A missing banner leaves the optional empty, so it must be checked before its url is read.
  EXPECT_FALSE(items[1].banner.has_value());
  auto verdict = engine::Json::FromJson<VerifyImageResponse>(R"({"data":{"_isNsfw":true,"isNsfw":false}})");
  // The two keys differ only by the underscore and carry opposite values, so this fails if the
  // underscored one is taken for the flag.
  EXPECT_FALSE(verdict.value->data->isNsfw);
}

// The builders take no player or game argument and find both in the Pool. Each test gets a new
// fixture, and clearing on both sides keeps records from leaking between tests.
class PictureRecordBuilders : public ::testing::Test {
protected:
  void SetUp() override {
    Pool::ClearAll();
    Pool::Set(player);
    Pool::Set(game);
  }
  void TearDown() override { Pool::ClearAll(); }
  std::shared_ptr<PlayerSecret> player = std::make_shared<PlayerSecret>();
  std::shared_ptr<Game> game = std::make_shared<Game>();
};

TEST_F(PictureRecordBuilders, ABackendPictureTakesThePlayersLatestChoiceAndTheEcpm) {
  player->lastestPrompt = "a knight";
  player->lastestStyle = "anime";
  ImageDataResponse data;
  data.id = 11;
  data.seed = "42";
  data.imageUrl = "http://h/x.png";
  data.renderId = 8;
  data.similarityScore = 0.8765f;
  data.isDuplicateTrigger = true;
  data.source = ImageDataResponse::SERVER_SEARCH;

  NetworkGroup group;
  // Id, seed and flags come from the answer, while prompt and style come from the player's latest
  // choice. The similarity 0.8765 becomes the text "0.88".
  ImageInfo info = group.GetNewImageInfo(data);
  EXPECT_EQ(info.imageId, 11);
  EXPECT_EQ(info.seed, "42");
  EXPECT_EQ(info.renderId, 8);
  EXPECT_EQ(info.similarity, "0.88");
  EXPECT_EQ(info.ecpm, "0") << "no interstitial revenue known";
  EXPECT_EQ(info.prompt, "a knight");
  EXPECT_EQ(info.style, "anime");
  EXPECT_TRUE(info.isDuplicateTrigger);
  EXPECT_FALSE(info.source.has_value()) << "the screening sets the source";

  // The ecpm is the last revenue times a thousand, in two-decimal text: 0.012345 gives 12.345,
  // which is written as "12.35". Before this revenue was set the same call gave "0".
  game->isRevInterCheat = true;
  game->lastRevInterCheat = 0.012345f;
  EXPECT_EQ(group.GetNewImageInfo(data).ecpm, "12.35");
  // This overload is static and gets no id, so the record keeps -1, yet it still picks up the ecpm
  // from the registered game.
  ImageInfo outside = NetworkGroup::GetNewImageInfo("p", "s", "-1");
  EXPECT_EQ(outside.imageId, -1);
  EXPECT_EQ(outside.seed, "-1");
  EXPECT_EQ(outside.ecpm, "12.35");
  // The store's handle builds records the same way.
  EXPECT_EQ(group.StoreBackend()->GetNewImageInfo(data).ecpm, "12.35");
}

// A key made of letters, digits, dots, dashes and underscores keeps its name. Empty, overlong or
// otherwise spelled keys get a fixed 64-character name, so no separator from a key reaches the
// path.
TEST(PictureFileNames, EveryKeyNamesAFileInsideTheDataFolder) {
  sorrel_test::TempDataDir dir("names");
  const std::string longName(300, 'a');
  struct Case {
    std::string key;
    bool plain;
  };
  // The key ".." counts as plain because the suffix turns it into the ordinary file name
  // ".._savePhoto.png". A key of 200 characters is still kept as it is, one of 300 is not.
  for (const Case& c : {Case{"img_1.png", true}, Case{"A-b.c_9", true}, Case{"", false}, Case{"..", true},
                        Case{"a?b:c", false}, Case{"x%2F..%2Fy", false}, Case{longName, false},
                        Case{std::string(200, 'b'), true}, Case{"a/b", false}}) {
    const auto path = PictureFiles::PathOf(c.key);
    EXPECT_EQ(path.parent_path(), dir.Path()) << c.key;
    const std::string name = path.filename().string();
    if (c.plain)
      EXPECT_EQ(name, c.key + "_savePhoto.png");
    else
      EXPECT_EQ(name.size(), 64 + std::string("_savePhoto.png").size()) << c.key;
  }
  EXPECT_EQ(PictureFiles::CacheKey("http://h/p/x.png?v=2"), "x.png?v=2");
  // The key is the last part of the address including its query, so two hosts serving the same
  // file name share one cache entry.
  EXPECT_EQ(PictureFiles::CacheKey("http://h/a/same.png"), PictureFiles::CacheKey("http://other/b/same.png"));
}

// A result still on its way back when its owner goes would never be delivered (the frame loop
// has stopped): whoever waits for it would stay suspended for good.
TEST(PictureFileJobs, ResultsNotDeliveredWhenTheOwnerGoesAreCancelled) {
  sorrel_test::TempDataDir dir("undelivered");
  engine::Dispatcher::MarkMainThread();
  // Empties the queue first, so that work left by earlier tests does not run inside this one.
  engine::Dispatcher::Main().Drain();
  engine::Promise<std::shared_ptr<engine::media::Texture>> decoded;
  engine::Promise<PictureFiles::ReadResult> read;
  {
    // The inner scope destroys the owner while both results are queued but not yet delivered; the
    // promises outlive it and show what became of them.
    PictureFiles files;
    decoded = files.Decode("not a picture");
    read = files.Read("absent.png");
    files.WaitIdle();  // done on the worker, the results queued for the main thread
  }
  EXPECT_EQ(decoded.State(), engine::PromiseState::Cancelled);
  EXPECT_EQ(read.State(), engine::PromiseState::Cancelled);
  engine::Dispatcher::Main().Drain();  // the late results change nothing
  EXPECT_EQ(decoded.State(), engine::PromiseState::Cancelled);

  PictureFiles files;  // a delivered result is not touched
  auto kept = files.Decode("not a picture");
  files.WaitIdle();
  engine::Dispatcher::Main().Drain();
  files.CancelPending();
  // Bytes that are not a picture still resolve the promise, so the state alone does not tell
  // whether decoding succeeded.
  EXPECT_EQ(kept.State(), engine::PromiseState::Resolved);
}

// 512 x 512 pixels at 4 bytes each make 1,048,576 bytes, exactly one MiB, so the budgets below can
// be read as picture counts.
std::shared_ptr<engine::media::Texture> OneMiB() { return std::make_shared<engine::media::Texture>(512, 512); }

TEST(PictureMemory, TheLeastRecentlyUsedGoFirstAndOversizedPicturesAreNotKept) {
  TextureCache cache(3u << 20);
  auto first = OneMiB();
  ASSERT_TRUE(cache.Put("1", first));
  for (const char* key : {"2", "3"}) cache.Put(key, OneMiB());
  // The lookup changes the order from 1, 2, 3 to 2, 3, 1. Putting 4 then evicts 2 and putting 5
  // evicts 3, which leaves 1, 4 and 5.
  EXPECT_TRUE(cache.Get("1")) << "a lookup makes it the most recent";
  cache.Put("4", OneMiB());
  cache.Put("5", OneMiB());
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_LE(cache.Bytes(), cache.Budget());
  EXPECT_FALSE(cache.Contains("2"));
  EXPECT_FALSE(cache.Contains("3"));
  EXPECT_TRUE(cache.Contains("1"));
  EXPECT_TRUE(cache.Contains("5"));

  auto big = std::make_shared<engine::media::Texture>(1024, 1024);  // 4 MiB
  // The picture exceeds the whole 3 MiB budget, so it is refused up front. Evicting to make room
  // would empty the cache and still not fit it.
  EXPECT_FALSE(cache.Put("big", big));
  EXPECT_FALSE(cache.Contains("big"));
  EXPECT_EQ(cache.Count(), 3u) << "an oversized picture evicts nothing";

  // Eviction drops only the cache's reference.
  cache.SetBudget(1u << 20);
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(first->Width(), 512);
  // The local pointer is the last owner, which also shows that the cache let go of picture 1 when
  // the budget shrank to one MiB.
  EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
