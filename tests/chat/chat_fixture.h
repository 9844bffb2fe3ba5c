/*
 * Builds the world a chat test runs in and takes it down again, so that no state leaks from one
 * test into the next. SetUp clears the process-wide state, puts in the fakes and the clock, then
 * creates the app, the data in the pool and the nodes; the scene stays inactive until a test
 * activates it. From then on frames pass when Step is called, and Run and Await are loops over
 * Step. StoreChat and StoredRows write and read the same database, so a test can compare what the
 * screen shows with what was saved.
 */
#pragma once
// Shared set-up for the chat tests: a stepped App with tweens and the UI (a 1080x1920 canvas "UI"
// on a 540x960 window, with its UIGroup), the bus with a services hub over fake SDKs, the store on
// a temporary "game.bin", a player record, run state and the shipped configuration, and a wall
// clock the test sets (2024-03-05 09:05:00 local). Text measures with a fixed advance (0.55 of the
// size per code point, lines 1.17 of the size) so sizes can be checked exactly.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUI.h"
#include "core/BaseBehaviour.h"
#include "core/ConfigLoader.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "engine/io/Database.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/PromiseSteps.h"
#include "support/TempDataDir.h"

namespace chat_test {

// Ok and Sql, used below, come from PromiseSteps, which takes this class as its template argument.
class ChatFixture : public ::testing::Test, public sorrel_test::PromiseSteps<ChatFixture> {
public:
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr int FONT = 42;

  // The order matters: statics are emptied first, the fakes and the clock are in place before the
  // app exists, and the pool is filled before the components that make up the scene are created.
  void SetUp() override {
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    engine::Log::SetEcho(false);
    engine::Time::SetTimeScale(1.0f);
    // The layout cache is shared by the whole process, so layouts measured by an earlier test are
    // dropped before the font path changes.
    engine::media::TextLayoutCache::Shared().Clear();
    engine::media::FontLibrary::SetDefaultPath("/nonexistent/fixed-advance.ttf");
    clock = std::make_shared<engine::ManualClockSource>(At(9, 5));
    engine::Clock::SetSource(clock);
    analytics = std::make_shared<engine::FakeAnalyticsSdk>();
    engine::PlatformSdks::SetAnalytics(analytics);
    engine::PlatformSdks::SetSocial(std::make_shared<engine::FakeSocialSdk>());
    engine::PlatformSdks::SetAttribution(std::make_shared<engine::FakeAttributionSdk>());
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(std::make_shared<engine::FakeAdvertisingId>());

    app = std::make_unique<engine::App>();
    tweens = std::make_unique<engine::TweenSystem>(*app);
    ui = std::make_unique<engine::ui::UiSystem>(*app);

    player = std::make_shared<ZEV::PlayerSecret>();
    game = std::make_shared<ZEV::Game>();
    ZEV::Pool::Set(player);
    ZEV::Pool::Set(game);
    config = ZEV::ConfigLoader::LoadGameConfig();
    // The pool gets a bare pointer here, unlike the player and the game above, which are shared.
    // The fixture keeps ownership of the configuration.
    ZEV::Pool::Set<ZEV::GameConfig>(config.get());

    engine::Node* bus = Scene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    // The configuration is assigned before the scene is activated, because the hub starts in the
    // first frame.
    hub->config = ZEV::ServicesConfig::LoadFromFile(ZEV::ConfigLoader::ConfigFile("services.json"));
    store = bus->AddChild("GamePlay")->AddComponent<ZEV::GamePlayGroup>();
    // The saver is replaced by one that does nothing, so a request to save the player record
    // writes nothing through it.
    store->SetPlayerRecordSaver([] {});

    canvas = engine::ui::CreateCanvas(Scene(), "UI");
    root = canvas->GetNode();
    uiGroup = root->AddComponent<ZEV::UIGroup>();
    uiGroup->canvas = canvas;
  }

  // Takes things down against the order of SetUp. The scene goes first, while the app, the UI and
  // the tweens its components may use still exist, and the database closes after the nodes that
  // work with it are gone.
  void TearDown() override {
    Scene().Clear();
    ZEV::SqliteHelper::Close();
    // The UI and the tweens were built on a reference to the app, so both must go before it.
    ui.reset();
    tweens.reset();
    app.reset();
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
    // Freed after the pool is cleared, since the pool held a bare pointer to it.
    config.reset();
    engine::PlatformSdks::Reset();
    engine::Clock::SetSource(nullptr);
    engine::media::TextLayoutCache::Shared().Clear();
    engine::media::FontLibrary::SetDefaultPath("");
    engine::Log::SetEcho(true);
  }

  // Counts from midnight of the fixed day, so At(9, 5) is the moment the list tags as "09:05".
  static engine::TimePoint At(int hour, int minute, int second = 0) {
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{hour} +
           std::chrono::minutes{minute} + std::chrono::seconds{second};
  }

  engine::Scene& Scene() { return app->GetScene(); }
  // Activates the scene and runs the first frame (the hub starts, the store opens).
  void Start() {
    Scene().Activate();
    Step();
    OpenStore();
  }
  void OpenStore() { Ok(store->InitSqliteDatabase()); }
  void Step() {
    // Queued database work is drained before the frame, so the number of frames a test needs does
    // not hang on how fast the database runs.
    ZEV::SqliteHelper::DB().Drain();
    app->Step(FRAME);
  }
  void Run(float seconds) {
    // Rounds to the nearest whole frame: 0.1 s is 6 frames, even if the division comes out
    // slightly under 6. Less than half a frame steps nothing.
    for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) Step();
  }
  template <typename T>
  engine::Outcome<T> Await(const engine::Promise<T>& promise) {
    // Gives up after 300 frames, five seconds of stepped time. A promise that has already settled
    // costs no frame.
    for (int frame = 0; frame < 300 && promise.IsPending(); ++frame) Step();
    EXPECT_FALSE(promise.IsPending()) << "promise never settled";
    return promise.GetOutcome();
  }

  // Adds the companion to the player's list without making her current; a test that needs that
  // sets curGF itself.
  std::shared_ptr<ZEV::GirlFriend> AddCompanion(int64_t id, std::string name = "Mia") {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = id;
    gf->firstName = std::move(name);
    player->listGirlFriend.push_back(gf);
    return gf;
  }
  // Stores the messages in order: each text starting with "> " is the player's.
  void StoreChat(int64_t botId, const std::vector<std::string>& texts) {
    std::vector<ZEV::ChatMessage> list;
    for (const std::string& t : texts) {
      // Searching backwards from position 0 can match at the start and nowhere else, so "> hi" is
      // stored as the player's "hi", while "a > b" stays hers, unchanged.
      const bool mine = t.rfind("> ", 0) == 0;
      list.emplace_back(mine ? 1 : 0, mine ? t.substr(2) : t, true, false, "", ZEV::MsgStatus::None);
    }
    Ok(store->AddChatContent(botId, list));
  }
  std::vector<ZEV::ChatMessageInfo> StoredRows(int64_t botId) {
    // Reads the table itself, ordered by id, so a test sees what was really saved and not a list
    // held in memory.
    return Sql([botId](engine::DbSession& s) {
      std::vector<ZEV::ChatMessageInfo> out;
      for (const auto& r :
           s.Query(ZEV::ChatMessageInfo::Table().SelectSql() + "WHERE \"botId\" = ? ORDER BY \"id\"", {botId}))
        out.push_back(ZEV::ChatMessageInfo::FromRow(r));
      return out;
    });
  }
  // Events the hub handed to the analytics output under that name.
  size_t CountEvents(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : analytics->events)
      if (e.name == name) ++n;
    return n;
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  sorrel_test::TempDataDir dir{"chat"};
  std::shared_ptr<engine::ManualClockSource> clock;
  std::shared_ptr<engine::FakeAnalyticsSdk> analytics;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::TweenSystem> tweens;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::shared_ptr<ZEV::PlayerSecret> player;
  std::shared_ptr<ZEV::Game> game;
  std::unique_ptr<ZEV::GameConfig> config;
  // The scene owns this component and the ones the pointers below refer to; they are valid from
  // SetUp until TearDown clears the scene.
  ZEV::ServicesController* hub = nullptr;
  ZEV::GamePlayGroup* store = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  engine::Node* root = nullptr;
  ZEV::UIGroup* uiGroup = nullptr;
};

}  // namespace chat_test
