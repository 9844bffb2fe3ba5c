// Picture textures: the memory cache, the files of kept pictures and downloads with retries.
#include "pictures_fixture.h"

#include "backend/API.h"
#include "engine/kernel/Time.h"

namespace {

using pictures_test::InfoPtr;
using pictures_test::PicturesTest;
using ZEV::ImageInfo;
using ZEV::PictureFiles;

class PictureTextures : public PicturesTest {};

TEST_F(PictureTextures, ABackendPictureFailingTwiceIsAskedAgainWithReloadThenServedFromMemory) {
  const std::string url = ArtUrl(1);
  // Two failures make three requests: the plain address, then reload=1 and reload=2. The number
  // counts the retries, not the requests.
  server.Control().FailPicture(PathOf(url), 2);
  InfoPtr got = Value(net->GetImageTextureAsync(Record(url)));
  ASSERT_TRUE(got && got->texture);
  EXPECT_EQ(Queries(url), (std::vector<std::string>{"", "reload=1", "reload=2"}));
  EXPECT_TRUE(net->MemoryCache().Contains(PictureFiles::CacheKey(url)));

  // A new record with the same address gets the very same texture object, because the cache goes
  // by the address and not by the record.
  InfoPtr again = Value(net->GetImageTextureAsync(Record(url)));
  EXPECT_EQ(again->texture, got->texture);
  EXPECT_EQ(Queries(url).size(), 3u) << "the memory hit sends nothing";
}

TEST_F(PictureTextures, AUrlWithAQueryJoinsTheReloadWithAnAmpersand) {
  const std::string url = ArtUrl(2) + "?v=1";
  server.Control().FailPicture(PathOf(url), 1);
  ASSERT_TRUE(Value(net->GetImageTextureAsync(Record(url)))->texture);
  // The address already has a "?", so a second one would become part of the value of v. The retry
  // therefore joins with "&" and keeps v=1 intact.
  EXPECT_EQ(Queries(url), (std::vector<std::string>{"v=1", "v=1&reload=1"}));
}

TEST_F(PictureTextures, AnAnswerOf9999BytesIsThePlaceholderAnd10000IsAPicture) {
  struct Case {
    size_t bytes;
    bool picture;
  };
  // The limit is on the bytes of the answer. At 9999 the record is flagged, gets no texture and
  // stays off the seen list; at 10000 it gets its texture and counts as seen.
  for (Case c : {Case{9999, false}, Case{10000, true}}) {
    const std::string url = server.Url(server.Control().AddPictureOfSize(c.bytes));
    InfoPtr got = Value(net->GetImageTextureAsync(Record(url)));
    ASSERT_TRUE(got) << c.bytes;
    EXPECT_EQ(got->isNudeTrigger, !c.picture) << c.bytes;
    EXPECT_EQ(static_cast<bool>(got->texture), c.picture) << c.bytes;
    EXPECT_EQ(net->ListImageHaveSeen().count(url), c.picture ? 1u : 0u) << c.bytes;
  }
  EXPECT_EQ(Lines("NSFW"), 1);
}

TEST_F(PictureTextures, AnOutsidePictureThatFailsEndsAtOnceWithoutRetries) {
  const std::string url = ArtUrl(3);
  server.Control().FailPicture(PathOf(url), 5);
  const double started = engine::Time::realtimeSinceStartup();
  // The record's source decides about retries: a backend picture is asked for again, one from the
  // outside search is not. The failure resolves empty instead of rejecting.
  auto o = Wait(net->GetImageTextureAsync(Record(url, ImageInfo::SEAART_SEARCH)));
  EXPECT_TRUE(o.Resolved());
  EXPECT_FALSE(o.HasValue());
  EXPECT_EQ(Queries(url).size(), 1u);
  // Measured in real time, so a pause before giving up would show even though no second request is
  // sent.
  EXPECT_LT(engine::Time::realtimeSinceStartup() - started, 1.0);
}

TEST_F(PictureTextures, OnlyFileAndDownloadHitsMarkAPictureSeen) {
  const std::string downloaded = ArtUrl(4), kept = ArtUrl(5), inMemory = ArtUrl(6);
  Keep(kept);
  // Puts the third picture into memory only, with no file and no download, so that each address
  // can be served from just one place.
  net->SaveCacheImage(engine::media::Texture::Solid(8, 8, engine::Color(1, 0, 0)), inMemory);

  for (const std::string& url : {downloaded, kept, inMemory}) ASSERT_TRUE(Value(net->GetImageTextureAsync(Record(url)))->texture);
  EXPECT_EQ(Queries(downloaded).size(), 1u);
  EXPECT_TRUE(Queries(kept).empty()) << "read from its file";
  EXPECT_TRUE(Queries(inMemory).empty());
  EXPECT_EQ(net->ListImageHaveSeen().count(downloaded), 1u);
  EXPECT_EQ(net->ListImageHaveSeen().count(kept), 1u);
  // A memory hit leaves the seen list untouched, so being in the cache does not imply having been
  // seen.
  EXPECT_EQ(net->ListImageHaveSeen().count(inMemory), 0u);
  EXPECT_EQ(Lines("GetImage: " + CacheFile(kept).string()), 1);
}

TEST_F(PictureTextures, HostileUrlNamesStayInTheDataFolder) {
  // An empty name, a parent folder, characters that some file systems refuse, encoded slashes, and
  // 300 letters, which is more than the 255 bytes common file systems allow in a name.
  for (const std::string& name : {std::string(""), std::string(".."), std::string("a?b:c"), std::string("x%2F..%2Fy"),
                                  std::string(300, 'a')}) {
    const std::string url = "http://127.0.0.1:9/pics/" + name;
    Keep(url);
    EXPECT_EQ(CacheFile(url).parent_path(), dir.Path()) << name;
    // With memory empty, the read below has to find the file again, which proves that writing and
    // reading derive the same name from the address.
    net->MemoryCache().Clear();
    auto read = Wait(net->GetImage(PictureFiles::CacheKey(url)));
    EXPECT_TRUE(read.HasValue() && *read.value) << name;
  }
  // Walks subfolders too: a name that created a folder of its own would leave entries with another
  // parent.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().parent_path(), dir.Path()) << entry.path();
}

TEST_F(PictureTextures, ACacheFileThatDoesNotDecodeCountsAsAbsentAndTheNextKeepReplacesIt) {
  const std::string url = ArtUrl(7);
  // The 18 bytes are the 8-byte PNG signature followed by plain text. A check of the signature
  // alone would accept them; only decoding shows that there is no picture.
  ASSERT_TRUE(engine::Files::WriteAtomic(CacheFile(url), std::string("\x89PNG\r\n\x1a\n truncated", 18)));
  InfoPtr got = Value(net->GetImageTextureAsync(Record(url)));
  ASSERT_TRUE(got->texture) << "downloaded instead";
  EXPECT_EQ(Queries(url).size(), 1u);
  EXPECT_EQ(Lines("GetImage: the file is not a picture"), 1);

  Keep(url);
  net->MemoryCache().Clear();
  auto read = Wait(net->GetImage(PictureFiles::CacheKey(url)));
  ASSERT_TRUE(read.HasValue() && *read.value);
  // The width tells the two pictures apart: the kept one is 64 pixels wide, the downloaded card
  // 360. The broken file was therefore overwritten and not left in place.
  EXPECT_EQ((*read.value)->Width(), 64);
}

TEST_F(PictureTextures, TheUrlFormDownloadsOnceWithoutRetryOrSizeTest) {
  const std::string url = ArtUrl(8);
  server.Control().FailPicture(PathOf(url), 1);
  // Given a bare address, one failure ends the call. The second call succeeds only because the
  // caller asks again.
  auto failed = Wait(net->GetImageTextureAsync(url));
  EXPECT_FALSE(failed.HasValue());
  EXPECT_EQ(Queries(url).size(), 1u);
  auto ok = Wait(net->GetImageTextureAsync(url));
  ASSERT_TRUE(ok.HasValue() && *ok.value);
  EXPECT_EQ(net->ListImageHaveSeen().count(url), 1u);
  const std::string small = server.Url(server.Control().AddPictureOfSize(9999));
  auto tiny = Wait(net->GetImageTextureAsync(small));
  EXPECT_TRUE(tiny.HasValue() && *tiny.value) << "no placeholder test on the URL form";
}

TEST_F(PictureTextures, OnlyWebAddressesAreDownloaded) {
  // A file address, a bare path and another protocol all resolve empty and do not reject, just
  // like a failed outside download.
  for (const char* url : {"file:///etc/passwd", "/etc/hosts", "ftp://127.0.0.1/x.png"}) {
    auto o = Wait(net->GetImageTextureAsync(Record(url, ImageInfo::SEAART_SEARCH)));
    EXPECT_TRUE(o.Resolved()) << url;
    EXPECT_FALSE(o.HasValue()) << url;
  }
}

TEST_F(PictureTextures, TheMemoryBoundEvictsTheOldestAndAnEvictedPictureIsFetchedAgain) {
  // A drawn card is 360 x 540 pixels: four fit in 3 MiB, the fifth pushes the first out.
  net->SetPictureMemoryBudget(3u << 20);
  for (unsigned n = 10; n < 15; ++n) ASSERT_TRUE(Value(net->GetImageTextureAsync(Record(ArtUrl(n))))->texture);
  // At four bytes a pixel a card takes 777,600 bytes. Four make 3,110,400, within the 3,145,728
  // allowed; a fifth would make 3,888,000.
  EXPECT_LE(net->MemoryCache().Bytes(), 3u << 20);
  EXPECT_FALSE(net->MemoryCache().Contains(PictureFiles::CacheKey(ArtUrl(10))));
  EXPECT_TRUE(net->MemoryCache().Contains(PictureFiles::CacheKey(ArtUrl(14))));
  ASSERT_TRUE(Value(net->GetImageTextureAsync(Record(ArtUrl(10))))->texture);
  EXPECT_EQ(Queries(ArtUrl(10)).size(), 2u);
}

TEST_F(PictureTextures, TheFakePictureSwitchFetchesTheTestPictureUnderTheRecordsOwnKey) {
  game->isCheatFakeImage = true;
  const std::string url = ArtUrl(20);
  ASSERT_TRUE(Value(net->GetImageTextureAsync(Record(url)))->texture);
  EXPECT_TRUE(Queries(url).empty());
  EXPECT_EQ(Queries(ZEV::API::TEST_PICTURE()).size(), 1u);
  // The switch changes only where the bytes come from. The texture is cached under the record's
  // own address, so later lookups for that record still find it.
  EXPECT_TRUE(net->MemoryCache().Contains(PictureFiles::CacheKey(url)));
}

TEST_F(PictureTextures, TheStoreLoadsARecordsTextureThroughTheClient) {
  auto row = Record(ArtUrl(21));
  ASSERT_TRUE(Wait(store->AddImageInfo(row)).Resolved());
  auto found = Wait(store->GetImageInfo(ArtUrl(21)));
  ASSERT_TRUE(found.HasValue());
  EXPECT_TRUE(found.value->texture);
  EXPECT_EQ(found.value->seed, "7");

  // The outside source matters here: a backend picture would be retried after its one failure and
  // then load. The store also turns the client's empty result into a rejection.
  auto broken = Record(ArtUrl(22), ImageInfo::SEAART_SEARCH);
  ASSERT_TRUE(Wait(store->AddImageInfo(broken)).Resolved());
  server.Control().FailPicture(PathOf(ArtUrl(22)), 1);
  EXPECT_TRUE(Wait(store->GetImageInfo(ArtUrl(22))).Rejected());
}

}  // namespace
