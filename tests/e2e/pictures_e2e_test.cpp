// Pictures through the whole game, headless on the stepped clock, against an in-process
// sorrel-server: a picture generated for a new companion and one saved to her show from their
// files in the next run with the server down; a player record of the first data layout boots
// into picture records with textures; a migration that fails is retried once its cause is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "backend/PictureFiles.h"
#include "core/JsonDotNetModule.h"
#include "core/Pool.h"
#include "core/SecurePlayerPrefsModule.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTest.h"
#include "server/Server.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"
#include "support/TestData.h"

namespace {

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* RETRY = "Gates/PopupNoInternet/MainPanel/BtnRetry";
using InfoPtr = std::shared_ptr<ZEV::ImageInfo>;

// Collects every log message from construction to destruction. The subscription captures this
// object's address, so it must stay where it was built. Declare it before the GameSession: it then
// hears the boot messages and, being destroyed later, the shutdown ones too.
class LogLines {
public:
  LogLines() {
    m_Id = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  }
  ~LogLines() { engine::Log::Unsubscribe(m_Id); }
  // Counts only lines that begin with the prefix. For "GetImage: ", the line "GetImage: a.png"
  // counts and "after GetImage: a.png" does not.
  int Starting(const std::string& prefix) const {
    int n = 0;
    for (const auto& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> lines;

private:
  int m_Id = 0;
};

bool LoggedIn() { return !ZEV::Pool::Get<ZEV::Game>()->accessToken.empty(); }

template <typename T>
engine::Outcome<T> Settle(sorrel_test::GameSession& s, const engine::Promise<T>& p, float seconds = 60) {
  // ASSERT needs a function returning void, so a timeout is recorded with EXPECT and the outcome
  // is returned regardless. Callers therefore check HasValue before they use the value.
  EXPECT_TRUE(s.RunUntil([&] { return !p.IsPending(); }, seconds)) << "promise never settled";
  return p.GetOutcome();
}

// A fatal failure in here ends only this helper; the calling test goes on to its next line.
void AcceptTermsAndLogIn(sorrel_test::GameSession& s) {
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, ACCEPT); }, 5)) << "terms popup";
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  ASSERT_TRUE(s.RunUntil(LoggedIn, 15)) << "login";
}

class PicturesE2E : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(getenv("SORREL_E2E_LOG") != nullptr);
    ASSERT_GT(server.Start(0), 0);
  }
  void TearDown() override {
    server.Stop();
    engine::Log::SetEcho(true);
  }

  sorrel_test::TempDataDir dir{"e2e-pictures"};
  sorrel::server::Server server;
};

TEST_F(PicturesE2E, APictureSavedToACompanionShowsFromItsFileInTheNextRunWithTheServerDown) {
  // Both variables live outside the two scopes because they carry the picture's URL and cache path
  // from the first run into the second.
  std::string kept;
  std::filesystem::path keptFile;
  {
    sorrel_test::GameSession s(server.BaseUrl());
    AcceptTermsAndLogIn(s);
    auto* net = ZEV::Pool::Get<ZEV::NetworkGroup>();
    auto player = ZEV::Pool::GetShared<ZEV::PlayerSecret>();
    ASSERT_TRUE(net && player);
    player->lastestPrompt = "a violinist at dusk";
    player->lastestStyle = "anime";

    // No companion exists yet, so -1 stands in the place where the second request passes her id.
    // The request count further down confirms that the second one went to her own route, exactly
    // once.
    auto first = Settle(s, net->GetListNewImage(1, player->lastestPrompt, player->lastestStyle, -1, false));
    ASSERT_TRUE(first.HasValue()) << first.reason;
    ASSERT_EQ(first.value->data.size(), 1u);
    InfoPtr avatar = first.value->data[0];
    ASSERT_TRUE(avatar && avatar->texture);

    auto created = Settle(s, net->CreateNewGirlFriend("Mira", avatar));
    ASSERT_TRUE(created.HasValue() && created.value->data) << created.reason;
    auto gf = created.value->data;
    player->listGirlFriend.push_back(gf);
    player->curGF = gf;

    auto again = Settle(s, net->GetListNewImage(1, player->lastestPrompt, player->lastestStyle, gf->id, false));
    ASSERT_TRUE(again.HasValue()) << again.reason;
    ASSERT_EQ(again.value->data.size(), 1u);
    InfoPtr picture = again.value->data[0];
    ASSERT_TRUE(picture && picture->texture);
    EXPECT_EQ(server.Control().CountRequests("/api/girlfriend/" + std::to_string(gf->id) + "/generate-image"), 1u);

    auto saved = Settle(s, net->SaveImage(picture));
    ASSERT_TRUE(saved.HasValue()) << saved.reason;
    kept = *picture->imageUrl;
    // The cache path is derived from the URL alone, so the next run can reach the same file
    // knowing only the URL.
    keptFile = ZEV::PictureFiles::PathOf(ZEV::PictureFiles::CacheKey(kept));
    auto urls = server.CompanionImages(player->userId, gf->id);
    ASSERT_TRUE(urls);
    EXPECT_NE(std::find(urls->begin(), urls->end(), kept), urls->end()) << "the server lists it on her";
    auto row = Settle(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->FindImageInfo(kept));
    EXPECT_TRUE(row.HasValue()) << "the row exists";
    // The file is awaited over several frames, since it may reach the disk after the save's
    // promise has settled.
    ASSERT_TRUE(s.RunUntil([&] { return engine::Files::Exists(keptFile); }, 5)) << "the cache file";
    EXPECT_TRUE(engine::Files::Exists(ZEV::PictureFiles::PathOf(ZEV::PictureFiles::CacheKey(*avatar->imageUrl))));
  }
  // The next session still gets this server's address, but nothing answers there. TearDown calls
  // Stop again, so Stop has to accept a second call.
  server.Stop();
  {
    LogLines logs;
    sorrel_test::GameSession s(server.BaseUrl());
    s.Run(1);
    auto found = Settle(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->GetImageInfo(kept));
    ASSERT_TRUE(found.HasValue()) << found.reason;
    ASSERT_TRUE(found.value->texture);
    // Exactly one read from the kept file and no download request prove where the texture came
    // from; a texture alone would not.
    EXPECT_EQ(logs.Starting("GetImage: " + keptFile.string()), 1);
    EXPECT_EQ(logs.Starting("DownloadImageRequest:"), 0);

    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 540, 960);
    ASSERT_TRUE(renderer);
    // The picture on the game's own canvas, the loading screen and the gates out of the way.
    for (const char* root : {"Loading", "Gates"})
      if (engine::Node* node = s.app.GetScene().Find(root)) node->SetActive(false);
    engine::Node* ui = s.app.GetScene().Find("UI");
    ASSERT_TRUE(ui);
    engine::ui::RectTransform* frame = engine::ui::CreateNode(ui, "KeptPicture");
    frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The shot is half the canvas scale, so 720 x 1080 becomes 360 x 540 pixels around the centre
    // (270, 480): x from 90 to 450 and y from 210 to 750. The sampling below stays inside that
    // area.
    frame->SetSizeDelta({720, 1080});
    auto* raw = frame->GetNode()->AddComponent<engine::ui::RawImage>();
    raw->SetTexture(found.value->texture);
    s.Run(0.2f);
    auto shot = renderer->ReadPixels();
    ASSERT_TRUE(shot);
    if (const char* out = getenv("SORREL_E2E_SHOT")) renderer->SaveScreenshot(out);
    // The picture covers the middle 360 x 540 pixels of the shot: it must not be one colour.
    const engine::Color centre = shot->GetPixel(270, 480);
    // The grid has 20 columns (x 100 to 423) and 20 rows (y 240 to 696), 400 samples in all. More
    // than 20 must differ from the centre pixel, so over five percent; alpha is ignored.
    int differing = 0;
    for (int y = 240; y < 720; y += 24)
      for (int x = 100; x < 440; x += 17) {
        const engine::Color c = shot->GetPixel(x, y);
        if (c.R8() != centre.R8() || c.G8() != centre.G8() || c.B8() != centre.B8()) ++differing;
      }
    EXPECT_GT(differing, 20);
  }
}

// The first data layout's record with its picture URLs pointed at the local server (its art
// route draws a picture for any 16 hex digits).
std::string FirstLayoutRecord(const sorrel::server::Server& server) {
  std::ifstream in(sorrel_test::TestDataDir() + "/fixtures/player_layout1.json");
  std::stringstream text;
  text << in.rdbuf();
  // A plain scan: std::regex trips a false "maybe uninitialized" in the sanitized build.
  static const std::string prefix = "https://pics/";
  const std::string json = text.str();
  // Everything before last has already been copied or replaced in out. With no match, last stays 0
  // and the whole text is returned unchanged.
  std::string out;
  size_t last = 0;
  for (size_t at = json.find(prefix); at != std::string::npos; at = json.find(prefix, last)) {
    size_t digits = at + prefix.size();
    size_t end = digits;
    while (end < json.size() && std::isdigit(static_cast<unsigned char>(json[end]))) ++end;
    // A prefix without digits and ".png" after it is copied as it stands. Moving last beyond the
    // prefix makes the next search start later, so the loop cannot find the same place again.
    if (end == digits || json.compare(end, 4, ".png") != 0) {
      out += json.substr(last, digits - last);
      last = digits;
      continue;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016x", std::stoi(json.substr(digits, end - digits)));
    out += json.substr(last, at - last) + server.Url(std::string("/static/art/") + name + ".png");
    // Skips the four characters of ".png", which the replacement URL already contains.
    last = end + 4;
  }
  return out + json.substr(last);
}

// Call this before creating the GameSession, because the game picks up the stored record while it
// boots.
void StoreRecord(const std::string& json) {
  ZEV::SecurePlayerPrefsModule prefs(std::make_shared<ZEV::JsonDotNetModule>());
  prefs.SetString("PlayerData", json);
  ASSERT_TRUE(prefs.Save());
}

int64_t PictureRows(sorrel_test::GameSession& s) {
  auto rows = Settle(s, ZEV::SqliteHelper::DB().Run([](engine::DbSession& db) { return db.Scalar("SELECT COUNT(*) FROM ImageInfo").AsInt64(); }));
  // A failed query gives -1, which no real row count can equal, so the comparison in the test
  // fails too.
  return rows.value.value_or(-1);
}

TEST_F(PicturesE2E, ARecordOfTheFirstLayoutBootsIntoPictureRecordsWithTextures) {
  // The record holds URLs with this server's address, so the server must already be running when
  // it is built; SetUp sees to that.
  StoreRecord(FirstLayoutRecord(server));
  sorrel_test::GameSession s(server.BaseUrl());
  AcceptTermsAndLogIn(s);
  EXPECT_EQ(PictureRows(s), 5);
  auto player = ZEV::Pool::GetShared<ZEV::PlayerSecret>();
  ASSERT_EQ(player->listGirlFriend.size(), 2u);
  const std::string avatar = player->listGirlFriend[0]->avatar;
  ASSERT_FALSE(avatar.empty());
  auto found = Settle(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->GetImageInfo(avatar));
  ASSERT_TRUE(found.HasValue()) << found.reason;
  EXPECT_TRUE(found.value->texture);
  // Seed and similarity are compared as text, so a change in number formatting, such as "0.250",
  // would fail here.
  EXPECT_EQ(found.value->seed, "1001");
  EXPECT_EQ(found.value->similarity, "0.25");
}

TEST_F(PicturesE2E, AFailingMigrationIsRetriedOnceItsCauseIsGone) {
  StoreRecord(FirstLayoutRecord(server));
  // Pictures cannot be stored yet: the migration fails inside its transaction.
  ZEV::SqliteHelper::DB().Run([](engine::DbSession& db) {
    // The table must exist before a trigger can be attached to it, and on a fresh data directory
    // the game has not created it yet.
    ZEV::ImageInfo::Table().Ensure(db);
    // Every insert now aborts with the text "disk quota", which the test later looks for in the
    // log to tie the logged failure to this cause.
    db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON ImageInfo BEGIN SELECT RAISE(ABORT, 'disk quota'); END");
  });
  // No session exists yet to step a promise with, so the test drains the database queue instead.
  // The trigger is then in place before the game boots and migrates.
  ZEV::SqliteHelper::DB().Drain();
  LogLines logs;
  sorrel_test::GameSession s(server.BaseUrl());
  // AcceptTermsAndLogIn does not fit here, as it requires the login to succeed.
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, ACCEPT); }, 5));
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, RETRY); }, 15)) << "the login-failure popup";
  EXPECT_FALSE(LoggedIn());
  const bool reasonLogged = std::any_of(logs.lines.begin(), logs.lines.end(), [](const std::string& line) {
    return line.find("Data migration of companions and pictures failed") != std::string::npos &&
           line.find("disk quota") != std::string::npos;
  });
  EXPECT_TRUE(reasonLogged) << "the reason is logged";
  // No login request may have reached the server: the migration comes first, and its failure stops
  // the sequence there.
  EXPECT_EQ(server.Control().CountRequests("/api/auth/login-anonymous"), 0u);

  // The trigger must be gone before the retry is clicked, so the test waits for the drop to
  // settle.
  Settle(s, ZEV::SqliteHelper::DB().Run([](engine::DbSession& db) { db.Execute("DROP TRIGGER refuse"); }));
  ASSERT_TRUE(engine::ui::Click(nullptr, RETRY));
  ASSERT_TRUE(s.RunUntil(LoggedIn, 15)) << "login after the retry";
  // The same five rows as in an undisturbed migration: the failed attempt left neither partial nor
  // duplicate pictures behind.
  EXPECT_EQ(PictureRows(s), 5);
}

}  // namespace
