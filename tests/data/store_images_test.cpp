// Picture records and the support data.
#include "StoreFixture.h"
#include "engine/io/Json.h"

namespace {

using sorrel_test::StoreTest;
using ZEV::ImageInfo;

// Tests how picture records are stored, found by URL, written as JSON and added to the support
// data. The helper here builds a record without a row id; the tests store it through the group and
// then read it back. GetImageInfo also loads the texture while FindImageInfo returns the record
// alone, and the fake backend's call counter tells the two apart. The support data is a list of
// key and text pairs, so its order is checked along with its content.
std::shared_ptr<ImageInfo> Picture(std::string url, std::string source = ImageInfo::SERVER_GENERATE) {
  auto info = std::make_shared<ImageInfo>();
  info->imageId = 40;
  info->imageUrl = std::move(url);
  info->source = std::move(source);
  info->prompt = "a cat";
  info->renderId = 12;
  return info;
}

// Keeps the order of the entries, so comparing the result also checks which entry comes first.
std::vector<std::string> Keys(const ZEV::GamePlayGroup::FeedbackData& data) {
  std::vector<std::string> out;
  for (const auto& [k, v] : data) out.push_back(k);
  return out;
}

TEST_F(StoreTest, AddImageInfoReportsThenStoresAndWritesTheId) {
  Init();
  auto a = Picture("https://p/a.png");
  auto b = Picture("https://p/a.png", ImageInfo::SEAART_SEARCH);
  Ok(group->AddImageInfo(a));
  Ok(group->AddImageInfo(b));
  ASSERT_EQ(analytics->pushed.size(), 2u);
  EXPECT_EQ(analytics->pushed[0].id, 0);  // reported before the insert
  EXPECT_GT(a->id, 0);
  EXPECT_GT(b->id, a->id);  // the same URL twice makes two rows
  auto found = Value(group->GetImageInfo("https://p/a.png"));
  EXPECT_EQ(found.id, a->id);  // the older one
  EXPECT_EQ(found.prompt, "a cat");
  EXPECT_EQ(backend->textureCalls, 1);
  // Both rows share the URL, but only the newer one has the SeaArt source; false here means the
  // older row was found.
  auto seaart = Value(group->FindImageInfo("https://p/a.png"));
  EXPECT_FALSE(seaart.IsSourceSeaArt());
}

TEST_F(StoreTest, GetImageInfoMatchesTheUrlExactlyAndLoadsNothingWithoutARow) {
  Init();
  Ok(group->AddImageInfo(Picture("https://p/Cat.png")));
  // The first URL differs from the stored one only in the case of one letter, the second has no
  // row at all. Both must resolve without a value, not reject.
  for (const char* url : {"https://p/cat.png", "https://p/none.png"}) {
    auto o = Await(group->GetImageInfo(url));
    EXPECT_TRUE(o.Resolved());
    EXPECT_FALSE(o.HasValue()) << url;
  }
  EXPECT_EQ(backend->textureCalls, 0);
}

TEST_F(StoreTest, AFailedTextureRejectsGetImageInfo) {
  Init();
  Ok(group->AddImageInfo(Picture("https://p/a.png")));
  // Set after the row is stored, so the lookup succeeds and the rejection comes from the texture.
  backend->failTexture = true;
  EXPECT_TRUE(Await(group->GetImageInfo("https://p/a.png")).Rejected());
}

TEST_F(StoreTest, ImageJsonHasRenderIdFirstAndNullsForMissingTexts) {
  ImageInfo info;
  info.renderId = 3;
  info.imageUrl = "u";
  info.source = ImageInfo::SEAART_SEARCH;
  // Comparing the whole text fixes the order of the keys as well. IsSourceSeaArt, the last one,
  // follows from the source set above, and imageId shows its default of -1.
  EXPECT_EQ(engine::Json::ToJson(info),
            "{\"renderId\":3,\"id\":0,\"imageId\":-1,\"source\":\"SEAART_SEARCH\",\"imageUrl\":\"u\",\"ecpm\":null,"
            "\"style\":null,\"seed\":null,\"similarity\":null,\"isNudeTrigger\":false,\"isDuplicateTrigger\":false,"
            "\"prompt\":null,\"originPrompt\":null,\"requestPrompt\":null,\"negativePrompt\":null,\"IsSourceSeaArt\":true}");
}

TEST_F(StoreTest, SupportDataHoldsTheAvatarRecordThenTheDevice) {
  Init();
  auto gf = AddCompanion(1);
  gf->avatar = "https://p/a.png";
  player->curGF = gf;
  auto picture = Picture("https://p/a.png");
  Ok(group->AddImageInfo(picture));
  auto data = Value(group->GetDicAdditionalFeedbackData());
  EXPECT_EQ(Keys(data), (std::vector<std::string>{"Image Data", "Device Info"}));
  auto stored = Value(group->FindImageInfo("https://p/a.png"));
  // Compared with the record read from the table, so the JSON must include the row id that the
  // insert gave it.
  EXPECT_EQ(data[0].second, engine::Json::ToJson(stored));
  EXPECT_EQ(backend->textureCalls, 0);  // the mail needs the record, not the picture
  auto device = engine::Json::Parse(data[1].second);
  ASSERT_TRUE(device && device->is_object());
  std::vector<std::string> keys;
  for (const auto& [k, v] : device->items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"deviceModel", "os"}));
}

TEST_F(StoreTest, SupportDataCases) {
  Init();
  struct Case {
    const char* name;
    bool hasCompanion;
    std::string avatar;
    // Not set means the argument holds no entries object, which differs from an empty one; both
    // must give the device entry alone.
    std::optional<ZEV::GamePlayGroup::FeedbackData> addData;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"no companion", false, "", std::nullopt, {"Device Info"}},
      {"empty avatar", true, "", std::nullopt, {"Device Info"}},
      {"avatar without record", true, "https://p/none.png", std::nullopt, {"Device Info"}},
      {"empty extra entries", false, "", ZEV::GamePlayGroup::FeedbackData{}, {"Device Info"}},
      {"extra entries", false, "", ZEV::GamePlayGroup::FeedbackData{{"Note", "n"}}, {"Device Info", "Note"}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or the companion of an earlier case would add her avatar to the next
    // one.
    player->curGF = nullptr;
    if (c.hasCompanion) {
      player->curGF = AddCompanion(1);
      player->curGF->avatar = c.avatar;
    }
    auto data = Value(group->GetDicAdditionalFeedbackData(c.addData));
    EXPECT_EQ(Keys(data), c.keys) << c.name;
  }
  // An extra entry with a key already in the data replaces its text; the size of 1 rules out a
  // second entry with the same key.
  auto replaced = Value(group->GetDicAdditionalFeedbackData(ZEV::GamePlayGroup::FeedbackData{{"Device Info", "mine"}}));
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0].second, "mine");
}

TEST_F(StoreTest, SupportDataSurvivesAFailedTableRead) {
  Init();
  auto gf = AddCompanion(1);
  gf->avatar = "https://p/a.png";
  player->curGF = gf;
  // With the table gone the avatar lookup fails, though the companion has an avatar. The call must
  // still resolve, just without the picture entry.
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) { s.Execute("DROP TABLE ImageInfo"); }));
  auto data = Value(group->GetDicAdditionalFeedbackData());
  EXPECT_EQ(Keys(data), (std::vector<std::string>{"Device Info"}));
}

TEST_F(StoreTest, LogAllImageInfoLogsEveryRecordAsJson) {
  Init();
  Ok(group->AddImageInfo(Picture("https://p/1.png")));
  Ok(group->AddImageInfo(Picture("https://p/2.png")));
  std::vector<std::string> lines;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    // Other warnings may pass through the log, so only those holding the JSON key are kept.
    if (t == engine::LogType::Warning && m.find("imageUrl") != std::string::npos) lines.push_back(m);
  });
  Ok(group->LogAllImageInfo());
  // Done before the ASSERT below, which can leave the test early and would otherwise keep a
  // callback that refers to the dead list.
  engine::Log::Unsubscribe(id);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("https://p/1.png"), std::string::npos);
  EXPECT_NE(lines[1].find("https://p/2.png"), std::string::npos);
}

}  // namespace
