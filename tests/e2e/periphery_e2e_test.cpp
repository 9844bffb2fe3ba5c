// The periphery of the whole game, headless on the stepped clock against an in-process
// sorrel-server: reminders scheduled after a chat message and due when their time comes, the
// support e-mail with its log file, the region lookup, and a run opened from a notification that
// shows the companion's profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"
#include "engine/platform/FakeLocalNotifications.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenMainMenu.h"
#include "server/Server.h"
#include "services/IUserLocation.h"
#include "services/NotificationData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* PROFILE = "UI/ScreenMainMenu";
constexpr int64_t HER_ID = 7001;
// Made for this test; the support team's key is a setting and lives nowhere in the tree.
constexpr const char* KEY = "e2e-support-key-0123456789abcdef";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }
bool CreationShown() { return Shown("UI/ScreenNewGF2") || Shown("UI/ScreenNewGirlFriend"); }

// The single server, data directory, clock and list of opened URLs serve both game sessions of a
// test, which is how the second session can boot from what the first one saved. Members are
// destroyed in reverse order, so the data directory outlives the server.
class PeripheryE2E : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(getenv("SORREL_E2E_LOG") != nullptr);
    // The last argument decides who wins: 0 keeps a video driver already chosen in the
    // environment, while the 1 on the next line replaces whatever support key was set there.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv(ZEV::ServicesConfig::ENV_SUPPORT_LOG_KEY, KEY, 1);
    // A fatal failure here skips the test body, but gtest still runs TearDown, then with the clock
    // pointer still null.
    ASSERT_GT(server.Start(0), 0);
    // One source is shared by the engine clock and the fake notifications, so a single Advance
    // moves the game's time and the reminders' due times together.
    clock = std::make_shared<engine::ManualClockSource>(engine::Clock::UtcNow(), 2 * 3600);
    engine::Clock::SetSource(clock);
    // The opener captures the fixture and is held by the process-wide Application, so TearDown has
    // to clear it before the fixture is destroyed.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    server.Stop();
    engine::Application::SetUrlOpener(nullptr);
    engine::PlatformSdks::Reset();
    engine::Clock::SetSource(nullptr);
    unsetenv(ZEV::ServicesConfig::ENV_SUPPORT_LOG_KEY);
    engine::Log::SetEcho(true);
  }
  // Call this before building a GameSession, so that the game finds the fake from its first frame.
  // Installing again replaces the earlier fake, which gives the second run an empty schedule of
  // its own.
  std::shared_ptr<engine::FakeLocalNotifications> InstallNotifications() {
    auto fake = std::make_shared<engine::FakeLocalNotifications>(clock);
    engine::PlatformSdks::SetLocalNotifications(fake);
    return fake;
  }

  sorrel_test::TempDataDir dir{"periphery"};
  sorrel::server::Server server;
  std::shared_ptr<engine::ManualClockSource> clock;
  std::vector<std::string> opened;
};

TEST_F(PeripheryE2E, RemindersTheSupportMailTheRegionAndARunOpenedFromANotification) {
  {
    auto notifications = InstallNotifications();
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
    s.Run(1);
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s.RunUntil(CreationShown, 15)) << "creation screen";

    // A companion joins the record as creation would, then the player sends a message.
    auto player = ZEV::Pool::GetShared<ZEV::PlayerSecret>();
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = HER_ID;
    gf->firstName = "Mira";
    // The list and curGF must hold the same object; two copies with one id would drift apart as
    // soon as either was changed.
    player->listGirlFriend.push_back(gf);
    player->curGF = gf;
    // The second run depends on this save: its launch intent carries only the id, and the
    // companion it names has to be in the stored record.
    ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
    ZEV::EventController::RaiseEvent(ZEV::EventList::GamePlay::GIRL_FRIEND_CREATED);
    ZEV::EventController::RaiseEvent(ZEV::EventList::GamePlay::SEND_CHAT);
    auto config = ZEV::NotificationData::Load();
    ASSERT_TRUE(config);
    // One reminder is expected for each entry of the config. Each carries the companion's id as
    // decimal text, here "7001", the same string the second run passes as its launch intent.
    ASSERT_EQ(notifications->scheduled.size(), config->listInfo.size());
    for (const auto& e : notifications->scheduled) {
      EXPECT_EQ(e.notification.intentData, std::to_string(HER_ID));
      EXPECT_EQ(e.notification.title, "Sorrel");
    }
    EXPECT_TRUE(notifications->Due().empty());
    // The clock moves by the first entry's span only. Exactly one reminder due then means that the
    // first has come up and every other entry has a longer wait.
    clock->Advance(std::chrono::seconds(static_cast<int64_t>(config->GetTimeSpan(0).count())));
    ASSERT_EQ(notifications->Due().size(), 1u);
    EXPECT_EQ(notifications->Due()[0].id, notifications->scheduled[0].id);

    // The support mail with the store's extras.
    auto* store = ZEV::Pool::Get<ZEV::GamePlayGroup>();
    ASSERT_NE(store, nullptr);
    auto extras = store->GetDicAdditionalFeedbackData();
    // The promise settles while the session steps its frames, so the test has to keep running the
    // game instead of blocking on the result.
    ASSERT_TRUE(s.RunUntil([&] { return !extras.IsPending(); }, 5));
    ASSERT_TRUE(extras.GetOutcome().HasValue());
    auto* hub = ::Controllers::Get<ZEV::ServicesController>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->SendEmail(*extras.GetOutcome().value));
    const std::string log = engine::Files::ReadAll(dir.Path() / "log.txt").value_or("");
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test; the check of the mail address below works the same way.
    EXPECT_EQ(log.rfind("IDFA:", 0), 0u);
    // The pattern reaches one character past the heading, so a heading with nothing beneath it
    // does not pass.
    const size_t device = log.find("\n\nDevice Info:\n2");
    ASSERT_NE(device, std::string::npos) << "the store's extras are in the file";
    // The log is meant for the support team, so the player's access token must not appear in it.
    EXPECT_EQ(log.find(player->accessToken), std::string::npos);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("mailto:support@sorrel.invalid?subject=Sorrel%20Android%20Support&body=", 0), 0u)
        << opened[0];

    // The region, from the local server.
    std::optional<bool> found;
    // The optional keeps "no answer yet" apart from "answered with false": the wait ends on either
    // answer, and the next check requires true.
    hub->Location()->RequestInfo([&](bool ok) { found = ok; });
    ASSERT_TRUE(s.RunUntil([&] { return found.has_value(); }, 5));
    EXPECT_TRUE(*found);
    EXPECT_EQ(hub->Location()->GetRegion(), "north america");
    s.Run(0.5f);  // the record is saved in the frame's late phase
  }
  {
    auto notifications = InstallNotifications();
    // The intent is set before the session exists, because the game has to see it while starting
    // up to open the profile.
    notifications->SetLaunchIntent(std::to_string(HER_ID));
    sorrel_test::GameSession s(server.BaseUrl());
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 540, 960);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE); }, 20)) << "her profile after loading";
    s.Run(1);
    EXPECT_TRUE(Shown(PROFILE)) << "the profile stays on top of the first screen";
    auto* profile = ZEV::Pool::Get<ZEV::ScreenMainMenu>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->CurrentBotID(), HER_ID);
    auto player = ZEV::Pool::GetShared<ZEV::PlayerSecret>();
    ASSERT_TRUE(player->curGF);
    EXPECT_EQ(player->curGF->id, HER_ID);
    auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    // More than two means at least three distinct colours, so a flat background with text in one
    // other colour would still fail.
    EXPECT_GT(sorrel_test::DistinctColours(*frame), 2u) << "the profile is drawn, not blank";
    if (const char* shot = getenv("SORREL_E2E_SCREENSHOT")) renderer->SaveScreenshot(shot);
  }
}

}  // namespace
