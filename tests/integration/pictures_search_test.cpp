// The picture search sources: the backend's random pick and the outside art search, its paging
// and its bound.
#include "pictures_fixture.h"

namespace {

using pictures_test::ART;
using pictures_test::FILTER;
using pictures_test::InfoPtr;
using pictures_test::PicturesTest;
using pictures_test::SEARCH;
using sorrel::server::ServerControl;
using ZEV::ImageInfo;

class PictureSearch : public PicturesTest {
protected:
  // Keeps the order of the requests, so index 0 is the first search sent. Parsing runs with
  // exceptions off: a body that is not JSON becomes a discarded value instead of ending the test
  // with a throw.
  std::vector<nlohmann::json> ArtBodies() {
    std::vector<nlohmann::json> out;
    for (const auto& r : server.Control().RequestsTo(ART)) out.push_back(nlohmann::json::parse(r.body, nullptr, false));
    return out;
  }
};

TEST_F(PictureSearch, TheOutsideSearchAsksOncePerPictureHotThenRecommendWithoutToken) {
  ZEV::ListImageInfo list = Value(net->GetListFakeNewImage(2, "a knight", "anime"));
  ASSERT_EQ(list.data.size(), 2u);
  for (const InfoPtr& info : list.data) {
    ASSERT_TRUE(info && info->texture);
    EXPECT_EQ(info->source, ImageInfo::SEAART_SEARCH);
    EXPECT_EQ(info->imageId, -1);
    EXPECT_EQ(info->seed, "-1");
  }
  EXPECT_NE(list.data[0]->imageUrl, list.data[1]->imageUrl);
  auto bodies = ArtBodies();
  ASSERT_EQ(bodies.size(), 2u);
  // The order follows the picture's place in the list: index 0 asks for "hot", index 1 for
  // "recommend". Both start from the same keyword, yet their addresses must differ.
  EXPECT_EQ(bodies[0]["order_by"], "hot");
  EXPECT_EQ(bodies[1]["order_by"], "recommend");
  EXPECT_EQ(bodies[0]["page"], 1);
  EXPECT_EQ(bodies[0]["keyword"], "a knight");
  EXPECT_EQ(Count(SEARCH), 0u);
  // The access token belongs to the backend session, so it must not travel with an outside search.
  for (const auto& r : server.Control().RequestsTo(ART)) EXPECT_FALSE(r.HasHeader("x-access-token"));
  EXPECT_EQ(game->seaartPrompt, "a knight");
}

TEST_F(PictureSearch, ARandomPickWithoutDataLogsOnceThenTakesTwoOutsidePictures) {
  game->isHaveSearchImage = true;
  // Status 200 is not enough to count as success. The single failed pick is not repeated; each of
  // the two pictures then costs one art search.
  server.Control().SetFault(SEARCH, endpoints_test::Fault(200, 1));
  ZEV::ListImageInfo list = Value(net->GetListFakeNewImage(2, "a knight", "anime"));
  ASSERT_EQ(list.data.size(), 2u);
  EXPECT_EQ(Lines("GetSearchImage: "), 1);
  EXPECT_EQ(Count(SEARCH), 1u);
  EXPECT_EQ(Count(ART), 2u);
  for (const InfoPtr& info : list.data) EXPECT_EQ(info->source, ImageInfo::SEAART_SEARCH);
}

TEST_F(PictureSearch, TheBackendSearchGivesItsPicturesInItsOrder) {
  game->isHaveSearchImage = true;
  server.Control().SetNextPictures(ServerControl::PictureRoute::RandomPick,
                                   {{0.5f, false, false, ArtUrl(1)}, {0.6f, false, false, ArtUrl(2)}, {0.7f, false, false, ArtUrl(3)}});
  ZEV::ListImageInfo list = Value(net->GetListFakeNewImage(2, "a knight", "anime"));
  // The body asks for size 2, but the client passes on what the backend sends and does not cut the
  // list to the wanted count.
  ASSERT_EQ(list.data.size(), 3u) << "three in, three out";
  for (unsigned i = 0; i < 3; ++i) {
    ASSERT_TRUE(list.data[i]);
    EXPECT_EQ(list.data[i]->imageUrl, ArtUrl(i + 1));
    EXPECT_EQ(list.data[i]->source, ImageInfo::SERVER_SEARCH);
  }
  // Compares the whole body, so an extra or missing field fails as well as a wrong value.
  EXPECT_EQ(Body(SEARCH, 0), (nlohmann::json{{"style", "anime"}, {"prompt", "a knight"}, {"size", 2}}));
}

TEST_F(PictureSearch, AFirstPageOfSeenPicturesAsksPageTwoForTheSameRecordWithANewFilterRequest) {
  const std::string seen = ArtUrl(40);
  // Downloading by address puts the picture on the seen list. It has to happen before the search,
  // whose first page then holds nothing new.
  ASSERT_TRUE(Wait(net->GetImageTextureAsync(seen)).HasValue());
  server.Control().SetArtPage(1, {seen});
  server.Control().ClearRequests();
  auto record = std::make_shared<ImageInfo>();
  record->imageId = 12;
  record->seed = "99";
  record->isNudeTrigger = true;
  InfoPtr got = Value(net->GetSeaArtImage(0, "a knight", "anime", record));
  // Compares pointers: the search fills the record it was given and returns that same object. The
  // address and source change, while id 12, seed "99" and the nude flag survive.
  ASSERT_EQ(got, record);
  EXPECT_NE(got->imageUrl, seen);
  EXPECT_EQ(got->imageId, 12);
  EXPECT_EQ(got->seed, "99");
  EXPECT_TRUE(got->isNudeTrigger) << "a replaced record keeps its flags";
  EXPECT_EQ(got->source, ImageInfo::SEAART_SEARCH);
  auto bodies = ArtBodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[1]["page"], 2);
  EXPECT_EQ(bodies[1]["keyword"], bodies[0]["keyword"]);
  // Each page sends its own filter request, although both pages end up with the same keyword.
  EXPECT_EQ(Count(FILTER), 2u);
}

TEST_F(PictureSearch, WithoutAFilterAnswerTheRawPromptIsTheKeyword) {
  game->seaartPrompt = "earlier";
  server.Control().SetFault(FILTER, endpoints_test::Fault(500, 1));
  ASSERT_TRUE(Value(net->GetSeaArtImage(0, "a knight", "anime", nullptr)));
  EXPECT_EQ(ArtBodies().at(0)["keyword"], "a knight");
  // A failed filter request leaves the stored prompt alone; only a successful one overwrites it.
  EXPECT_EQ(game->seaartPrompt, "earlier");
}

TEST_F(PictureSearch, AnArtSearchThatAlwaysFailsStopsAfterFivePages) {
  server.Control().SetFault(ART, endpoints_test::Fault(500));
  auto o = Wait(net->GetSeaArtImage(1, "a knight", "anime", nullptr));
  // Running out of pages resolves without a picture and does not reject, so a caller has to test
  // the value and not only the outcome.
  EXPECT_TRUE(o.Resolved());
  EXPECT_FALSE(o.HasValue());
  EXPECT_EQ(Count(ART), 5u);
  EXPECT_EQ(ArtBodies().back()["page"], 5);
  EXPECT_EQ(Lines("GetSeaArtImage: no picture after 5 pages"), 1);
  EXPECT_TRUE(ui->toasts.size() <= 5u);
}

TEST_F(PictureSearch, APageWithoutItemsIsSkipped) {
  // Page 1 answers properly but lists nothing, and the search treats it like a page of seen
  // pictures: it goes on to page 2.
  server.Control().SetArtPage(1, {});
  ZEV::ListImageInfo list = Value(net->GetListSeaArtImage(1, "a knight", "anime"));
  ASSERT_TRUE(list.data.at(0));
  EXPECT_EQ(ArtBodies().at(1)["page"], 2);
}

TEST_F(PictureSearch, AnArtSearchAnswering15SecondsLateTimesOutAndTheNextPageServes) {
  sorrel::server::RouteFault late;
  late.delayMs = 15000;
  // Only the first request is held back. The time-out costs that page alone, and the second
  // request asks for page 2 instead of repeating page 1.
  late.times = 1;
  server.Control().SetFault(ART, late);
  InfoPtr got = Value(net->GetSeaArtImage(0, "a knight", "anime", nullptr), 3000, 0.05f);
  ASSERT_TRUE(got && got->texture);
  auto bodies = ArtBodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[1]["page"], 2);
}

TEST_F(PictureSearch, ALostConnectionRejectsTheOutsideSearch) {
  // Points the client at loopback port 1, where the test counts on nothing listening. A lost
  // connection rejects the whole list, unlike an error status, which moves the search on to the
  // next page.
  ZEV::API::UseServer("http://127.0.0.1:1");
  auto o = Wait(net->GetListSeaArtImage(2, "a knight", "anime"));
  EXPECT_TRUE(o.Rejected());
  EXPECT_EQ(o.reason, "Lost Connection");
}

}  // namespace
