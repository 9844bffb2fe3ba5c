// The screening of backend pictures: seen pictures, nude flags, placeholders and moderation.
#include "pictures_fixture.h"

namespace {

using pictures_test::ART;
using pictures_test::InfoPtr;
using pictures_test::PicturesTest;
using pictures_test::SEARCH;
using pictures_test::VERIFY;
using sorrel::server::NextPicture;
using sorrel::server::ServerControl;
using ZEV::ImageInfo;

class PictureScreening : public PicturesTest {
protected:
  // Queues a single backend picture and asks for a single one back. The size check only records a
  // failure, so an empty list still reaches the return and becomes null; callers must assert the
  // record before they read it.
  InfoPtr GenerateOne(NextPicture picture) {
    server.Control().SetNextPictures(ServerControl::PictureRoute::Generate, {picture});
    ZEV::ListImageInfo list = Generate(1);
    EXPECT_EQ(list.data.size(), 1u);
    return list.data.empty() ? nullptr : list.data[0];
  }
};

TEST_F(PictureScreening, AKeptPictureIsNotDownloadedButReplacedKeepingItsIdAndSeed) {
  const std::string kept = ArtUrl(1);
  Keep(kept);
  // The score 0.5 and the false nude flag rule out the other grounds for replacement, so the kept
  // file alone has to cause it.
  InfoPtr got = GenerateOne({0.5f, false, false, kept});
  ASSERT_TRUE(got && got->texture);
  // The test for a kept picture comes before the download, so the backend's address is never
  // requested.
  EXPECT_TRUE(Queries(kept).empty());
  EXPECT_TRUE(got->isDuplicateTrigger);
  EXPECT_EQ(got->source, ImageInfo::SEAART_SEARCH);
  EXPECT_NE(got->imageUrl, kept);
  EXPECT_GT(got->imageId, 0) << "the backend's id stays";
  EXPECT_NE(got->seed, "-1") << "the backend's seed stays";
  EXPECT_EQ(Count(ART), 1u);
}

TEST_F(PictureScreening, NudePicturesAreReplacedByOutsidePictures) {
  struct Case {
    const char* what;
    bool flag;
    size_t bytes;  // 0: a drawn picture
  };
  // Two separate ways to the same flag. The second case leaves the backend's flag false and serves
  // 9999 bytes, so the size of the answer alone has to raise isNudeTrigger.
  for (Case c : {Case{"flagged by the backend", true, 0}, Case{"the placeholder", false, 9999}}) {
    server.Control().ClearRequests();
    const std::string url = c.bytes ? server.Url(server.Control().AddPictureOfSize(c.bytes)) : ArtUrl(c.flag ? 2 : 3);
    InfoPtr got = GenerateOne({0.5f, c.flag, false, url});
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(Queries(url).size(), 1u) << c.what << ": still downloaded";
    EXPECT_TRUE(got->isNudeTrigger) << c.what;
    EXPECT_EQ(got->source, ImageInfo::SEAART_SEARCH) << c.what;
    EXPECT_TRUE(got->texture) << c.what;
  }
}

TEST_F(PictureScreening, OnlyPicturesWithoutAScoreAreModerated) {
  struct Case {
    float score;
    size_t verifies;
  };
  // A score of 0 means that no score was given: 0.42 sends no verification, 0.0 sends one. The
  // verification passes here, so both pictures stay the generated ones.
  for (Case c : {Case{0.42f, 0}, Case{0.0f, 1}}) {
    server.Control().ClearRequests();
    InfoPtr got = GenerateOne({c.score, false, false, ""});
    ASSERT_TRUE(got);
    EXPECT_EQ(Count(VERIFY), c.verifies) << c.score;
    EXPECT_EQ(got->source, ImageInfo::SERVER_GENERATE);
  }
  // The request log is emptied before each case, so this reads the verification of the last one.
  // The case with score 0 must stay last, or there is no body to read.
  EXPECT_EQ(Body(VERIFY, 0).begin().key(), "image");
}

TEST_F(PictureScreening, AModeratedPictureIsReplacedFromTheBackendSearch) {
  server.Control().SetVerifyNsfw(true, 1);
  // The replacement comes with the score 0.5, so it needs no verification of its own and is taken
  // as it is.
  server.Control().SetNextPictures(ServerControl::PictureRoute::RandomPick, {{0.5f, false, false, ""}});
  InfoPtr got = GenerateOne({0.0f, false, false, ""});
  ASSERT_TRUE(got && got->texture);
  EXPECT_EQ(got->source, ImageInfo::SERVER_SEARCH);
  EXPECT_EQ(Count(SEARCH), 1u);
  EXPECT_EQ(Body(SEARCH, 0)["size"], 1);
}

TEST_F(PictureScreening, AReplacementFlaggedAgainGetsAnOutsidePicture) {
  server.Control().SetVerifyNsfw(true);
  // The replacement has no score either, so it is verified too: one verification for the generated
  // picture and one for its replacement. The second refusal leads outside and not to another
  // backend search, which keeps the chain finite.
  server.Control().SetNextPictures(ServerControl::PictureRoute::RandomPick, {{0.0f, false, false, ""}});
  InfoPtr got = GenerateOne({0.0f, false, false, ""});
  ASSERT_TRUE(got && got->texture);
  EXPECT_EQ(got->source, ImageInfo::SEAART_SEARCH);
  EXPECT_EQ(Count(VERIFY), 2u);
  EXPECT_EQ(Count(SEARCH), 1u);
}

TEST_F(PictureScreening, WithoutModerationAnswersUnscoredPicturesAreReplacedOneLogLineEach) {
  // A failed verification counts as a refusal, not as a pass.
  server.Control().SetFault(VERIFY, endpoints_test::Fault(500));
  server.Control().SetNextPictures(ServerControl::PictureRoute::Generate, {{0.0f, false, false, ""}, {0.0f, false, false, ""}});
  ZEV::ListImageInfo list = Generate(2);
  ASSERT_EQ(list.data.size(), 2u);
  for (const InfoPtr& info : list.data) EXPECT_EQ(info->source, ImageInfo::SEAART_SEARCH);
  EXPECT_EQ(Lines("GetImageInfoFromData: "), 2);
}

TEST_F(PictureScreening, APictureThatCannotBeDownloadedIsReplacedAfterItsRetries) {
  const std::string url = ArtUrl(4);
  // Four failures use up the first request and three retries; the client then gives up on this
  // address.
  server.Control().FailPicture(PathOf(url), 4);
  InfoPtr got = GenerateOne({0.5f, false, false, url});
  ASSERT_TRUE(got && got->texture);
  EXPECT_EQ(Queries(url).size(), 4u);
  EXPECT_EQ(got->source, ImageInfo::SEAART_SEARCH);
  EXPECT_EQ(got->imageId, -1) << "no record came back, so the outside search made a fresh one";
}

TEST_F(PictureScreening, EachPicturesSeenTestIncludesThePicturesBeforeIt) {
  // Both entries share one address. The first download marks it as seen, and only then is the
  // second one tested, so handling the pictures side by side would let both through as new.
  server.Control().SetNextPictures(ServerControl::PictureRoute::Generate,
                                   {{0.5f, false, false, ArtUrl(5)}, {0.5f, false, false, ArtUrl(5)}});
  ZEV::ListImageInfo list = Generate(2);
  ASSERT_EQ(list.data.size(), 2u);
  EXPECT_EQ(list.data[0]->source, ImageInfo::SERVER_GENERATE);
  EXPECT_TRUE(list.data[1]->isDuplicateTrigger);
  EXPECT_EQ(list.data[1]->source, ImageInfo::SEAART_SEARCH);
  EXPECT_EQ(Body(ART, 0)["order_by"], "recommend") << "the second picture searches the other list";
}

}  // namespace
