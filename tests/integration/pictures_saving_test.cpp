// Keeping a picture: for a new companion (creation) and for the current one (saving).
#include "pictures_fixture.h"

namespace {

using pictures_test::InfoPtr;
using pictures_test::PicturesTest;
using ZEV::ImageInfo;

class PictureSaving : public PicturesTest {
protected:
  // A generated picture and a companion created from another one, made current.
  InfoPtr Picture() {
    ZEV::ListImageInfo list = Generate(1);
    // EXPECT is used because ASSERT macros work only in functions that return void. On an empty
    // list the helper returns null.
    EXPECT_EQ(list.data.size(), 1u);
    return list.data.empty() ? nullptr : list.data[0];
  }
  std::shared_ptr<ZEV::GirlFriend> CurrentCompanion() {
    auto created = Value(net->CreateNewGirlFriend("Ava", Picture()));
    EXPECT_TRUE(created.data);
    player->listGirlFriend.push_back(created.data);
    player->curGF = created.data;
    // Creation does not await the write of her picture file. Settling here lets that work end
    // before a test takes its baseline or changes the run state.
    Settle();
    return created.data;
  }
  // Setting up a companion can add rows of its own, so callers compare this count with one taken
  // just before the save, not with a fixed number.
  int64_t Rows() {
    return Value(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) { return s.Scalar("SELECT COUNT(*) FROM ImageInfo").AsInt64(); }));
  }
  std::string SavePath(int64_t id) { return "/api/girlfriend/" + std::to_string(id) + "/save-image"; }
};

TEST_F(PictureSaving, CreatingACompanionWritesHerPictureFile) {
  InfoPtr picture = Picture();
  ASSERT_TRUE(picture);
  auto created = Value(net->CreateNewGirlFriend("Ava", picture));
  ASSERT_TRUE(created.data);
  ASSERT_TRUE(StepUntil([&] { return engine::Files::Exists(CacheFile(*picture->imageUrl)); })) << "not awaited, but written";
  EXPECT_EQ(Lines("SaveImage: " + CacheFile(*picture->imageUrl).string()), 1);
  EXPECT_EQ(Body("/api/girlfriend", 0)["prompt"], nullptr) << "no art search in this run";
}

TEST_F(PictureSaving, ASavedPictureIsListedOnHerStoredAndWritten) {
  auto gf = CurrentCompanion();
  InfoPtr picture = Picture();
  const int64_t before = Rows();
  auto answer = Wait(net->SaveImage(picture));
  ASSERT_TRUE(answer.HasValue()) << answer.reason;
  EXPECT_EQ(Rows(), before + 1);
  // The id comes from the save, which writes the new row's id back into the caller's record.
  EXPECT_GT(picture->id, 0);
  auto urls = server.CompanionImages(player->userId, gf->id);
  ASSERT_TRUE(urls);
  EXPECT_NE(std::find(urls->begin(), urls->end(), *picture->imageUrl), urls->end());
  // The answer can arrive before the file is written, so the test steps time until the file
  // appears.
  ASSERT_TRUE(StepUntil([&] { return engine::Files::Exists(CacheFile(*picture->imageUrl)); }));
  nlohmann::json body = Body(SavePath(gf->id).c_str(), 0);
  // The whole object is compared, so an extra or missing field fails too. The prompt is null
  // because no art search ran before this save.
  EXPECT_EQ(body, (nlohmann::json{{"imageId", picture->imageId}, {"seed", *picture->seed}, {"imageUrl", *picture->imageUrl},
                                  {"prompt", nullptr}}));
  EXPECT_EQ(server.Control().RequestsTo(SavePath(gf->id))[0].body.substr(0, 11), R"({"imageId":)");
}

TEST_F(PictureSaving, ThePromptSentIsTheLastArtKeywordWhateverThePicturesSource) {
  auto gf = CurrentCompanion();
  // The search leaves its keyword in game->seaartPrompt. The check below compares with that stored
  // text, not with the words passed here, which may have been changed on the way.
  ASSERT_TRUE(Value(net->GetSeaArtImage(0, "a  knight", "anime", nullptr)));
  const std::string keyword = game->seaartPrompt;
  ASSERT_FALSE(keyword.empty());
  // This picture comes from the generator and is made after the search, yet its save still sends
  // the search keyword.
  InfoPtr generated = Picture();
  ASSERT_TRUE(Wait(net->SaveImage(generated)).HasValue());
  EXPECT_EQ(Body(SavePath(gf->id).c_str(), 0)["prompt"], keyword);
}

TEST_F(PictureSaving, EachFailureLeavesWhatTheRulesSay) {
  struct Case {
    const char* what;
    std::optional<int> status;  // forced on the save route
    bool offline;
    bool companion;
    bool rejected;
    bool posted;
    bool file;
  };
  // Offline resolves with just the row stored. A 402 rejects after the post and writes no file. A
  // 500 gives neither a value nor a rejection, and the file is still written. Without a current
  // companion the save rejects before any post. The row is stored in all four cases.
  for (Case c : {Case{"offline", std::nullopt, true, true, false, false, false},
                 Case{"rejected", 402, false, true, true, true, false},
                 Case{"no result", 500, false, true, false, true, true},
                 Case{"no current companion", std::nullopt, false, false, true, false, false}}) {
    // She is created while the server is still in use. The offline flag, the missing companion and
    // the forced status are applied afterwards, so they affect only the save under test.
    auto gf = CurrentCompanion();
    if (!c.companion) player->curGF = nullptr;
    game->isMorvoServer = c.offline;
    if (c.status) server.Control().SetFault("/api/girlfriend/{id}/save-image", endpoints_test::Fault(*c.status, 1));
    server.Control().ClearRequests();
    InfoPtr picture = std::make_shared<ImageInfo>();
    // The URL follows from the companion's id, so id 3 gives picture 103. Each turn gets its own
    // cache file, and a file written by one case cannot satisfy or spoil another.
    picture->imageUrl = ArtUrl(static_cast<unsigned>(gf->id) + 100);
    // The texture is set in every case, so a missing file is due to the case itself and not to a
    // lack of anything to write.
    picture->texture = engine::media::Texture::Solid(16, 16, engine::Color(0, 1, 0));
    const int64_t before = Rows();

    auto o = Wait(net->SaveImage(picture));
    // The file write is not awaited by the save. Without this step, the check that no file exists
    // could pass simply because it ran too early.
    Settle();
    EXPECT_EQ(o.Rejected(), c.rejected) << c.what << " " << o.reason;
    EXPECT_EQ(Rows(), before + 1) << c.what << ": the row is always stored";
    EXPECT_EQ(Count(SavePath(gf->id).c_str()), c.posted ? 1u : 0u) << c.what;
    EXPECT_EQ(engine::Files::Exists(CacheFile(*picture->imageUrl)), c.file) << c.what;
    // A server error is a third outcome: the check above shows that it did not reject, and this
    // one that it has no value either.
    if (c.status == 500) {
      EXPECT_FALSE(o.HasValue()) << c.what;
    }
    // The next turn creates its companion through the server again, so the offline flag must not
    // carry over.
    game->isMorvoServer = false;
  }
}

TEST_F(PictureSaving, APictureWithoutTextureWritesNoFile) {
  CurrentCompanion();
  InfoPtr picture = std::make_shared<ImageInfo>();
  picture->imageUrl = ArtUrl(300);
  // A missing texture does not fail the save: it still gives a value, and only the file is left
  // out.
  ASSERT_TRUE(Wait(net->SaveImage(picture)).HasValue());
  Settle();
  EXPECT_FALSE(engine::Files::Exists(CacheFile(*picture->imageUrl)));
  EXPECT_EQ(Lines("SaveImage: no picture to write"), 1);
}

}  // namespace
