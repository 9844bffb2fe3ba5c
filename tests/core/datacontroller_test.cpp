// The player data controller: load at awake, one late save per frame, pause and quit saves, the
// developer-reset block and the backup of a damaged record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataController.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "core/SecurePlayerPrefsModule.h"
#include "core_fixture.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Node.h"
#include "modules_fixture.h"

namespace core_test {
namespace {

// The enciphered store, counting the writes of the record and the flushes.
class CountingStore : public ZEV::SecurePlayerPrefsModule {
public:
  // Only writes under the player record's key are counted, so backups and other keys do not
  // disturb the numbers. The call is then passed on, so the data is really stored.
  void SetString(const std::string& key, const std::string& value) override {
    if (key == ZEV::DataController::PLAYER_DATA_KEY) ++recordWrites;
    ZEV::SecurePlayerPrefsModule::SetString(key, value);
  }
  bool Save() override {
    ++flushes;
    return ZEV::SecurePlayerPrefsModule::Save();
  }
  int recordWrites = 0;
  int flushes = 0;
};

class DataControllerTest : public CoreFixture {
protected:
  void SetUp() override {
    // The base set-up comes first, then the directory, then the store that is to work inside it.
    CoreFixture::SetUp();
    dir = std::make_unique<TempDataDir>("datacontroller");
    store = std::make_shared<CountingStore>();
  }
  void TearDown() override {
    // The App is destroyed while the directory still exists, so a write made on the way out still
    // has its place.
    CoreFixture::TearDown();
    dir.reset();
  }
  // Builds the bus and the controller below it, then steps one frame. The store and the config
  // must be set before that step, because the controller loads its record during it. Tests that
  // need stored data write it before calling this.
  ZEV::DataController* Boot() {
    engine::Node* bus = Scene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    controller = bus->AddChild("DataController")->AddComponent<ZEV::DataController>();
    controller->SetStore(store);
    controller->SetGameConfig(std::make_unique<ZEV::GameConfig>());
    app->Step(0.1f);
    return controller;
  }
  std::unique_ptr<TempDataDir> dir;
  std::shared_ptr<CountingStore> store;
  ZEV::DataController* controller = nullptr;
};

TEST_F(DataControllerTest, FirstStartUsesDefaultsAndRegisters) {
  Boot();
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  // The session number is raised on loading, so the first start already shows 1.
  EXPECT_EQ(player->session, 1);
  EXPECT_EQ(player->lastVersion, engine::Application::version());
  EXPECT_NE(ZEV::Pool::Get<ZEV::GameConfig>(), nullptr);
  EXPECT_EQ(::Controllers::Get<ZEV::DataController>(), controller);
  EXPECT_TRUE(Logged("Application.version " + engine::Application::version()));
  // Starting up writes nothing: the raised session number lives in memory until something asks for
  // a save.
  EXPECT_EQ(store->recordWrites, 0);
}

TEST_F(DataControllerTest, ManySaveEventsInAFrameMakeOneWrite) {
  Boot();
  EXPECT_EQ(store->recordWrites, 0);
  // An event only marks the data as needing a save. The three marks become one write in the next
  // frame, and the frame after that, with no new mark, writes nothing.
  for (int i = 0; i < 3; ++i) ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
  app->Step(0.1f);
  EXPECT_EQ(store->recordWrites, 1);
  EXPECT_EQ(store->flushes, 1);
  app->Step(0.1f);
  EXPECT_EQ(store->recordWrites, 1);
}

TEST_F(DataControllerTest, PauseWritesResumeDoesNot) {
  Boot();
  app->SetPaused(true);
  // No frame is stepped here: pausing has to write at once, since no further frame may come.
  EXPECT_EQ(store->recordWrites, 1);
  app->SetPaused(false);
  EXPECT_EQ(store->recordWrites, 1);
  app->Quit();
  app->Step(0.1f);
  // The second write is the one for quitting; the resume in between added none.
  EXPECT_EQ(store->recordWrites, 2);
}

TEST_F(DataControllerTest, DeveloperResetBlocksEveryWrite) {
  Boot();
  // With this flag set, the three ways to a save (event, pause and quit) are tried in turn. Any
  // write would put the old record back over the one that was reset.
  ZEV::Pool::Get<ZEV::Game>()->isDebugReset = true;
  ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
  app->Step(0.1f);
  app->SetPaused(true);
  app->SetPaused(false);
  app->Quit();
  app->Step(0.1f);
  EXPECT_EQ(store->recordWrites, 0);
}

TEST_F(DataControllerTest, SessionGrowsAcrossStarts) {
  Boot();
  ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
  app->Step(0.1f);
  // A new process: fresh registries and scene, the same store on disk.
  app.reset();
  // The statics are cleared after the old App is gone and before the new one is built, so the
  // player's data can come only from the store.
  ZEV::EventController::ResetStaticsForTests();
  ZEV::Pool::ClearAll();
  ::Controllers::ClearAll();
  app = std::make_unique<engine::App>();
  store = std::make_shared<CountingStore>();
  Boot();
  // The first start saved 1, and loading it again adds one.
  EXPECT_EQ(ZEV::Pool::Get<ZEV::PlayerSecret>()->session, 2);
}

TEST_F(DataControllerTest, DamagedRecordIsKeptAndAFreshOneUsed) {
  // The JSON breaks off inside the list, as a record cut short would.
  const std::string damaged = R"({"session":41,"listGirlFriend":[{"id":1,)";
  store->SetString(ZEV::DataController::PLAYER_DATA_KEY, damaged);
  // Planting the damaged text went through the counting store too, so the counter goes back to 0.
  store->recordWrites = 0;
  Boot();
  EXPECT_EQ(ZEV::Pool::Get<ZEV::PlayerSecret>()->session, 1);
  const auto kept = store->BackupNames("PlayerData");
  ASSERT_EQ(kept.size(), 1u);
  // Finding the prefix at position 0 means that the name starts with it; what follows the prefix
  // is left open.
  EXPECT_EQ(kept[0].rfind("PlayerData.corrupt.", 0), 0u);
  EXPECT_EQ(store->GetString(kept[0], ""), damaged);
  ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
  app->Step(0.1f);
  EXPECT_EQ(store->GetString(kept[0], ""), damaged);  // survives the next save
  // The damaged text is the player's own data, so the error may be logged but not the content.
  for (const auto& line : logs) EXPECT_EQ(line.message.find("listGirlFriend"), std::string::npos);
}

TEST_F(DataControllerTest, AnEmptyStoredRecordCountsAsNothingStored) {
  store->SetString(ZEV::DataController::PLAYER_DATA_KEY, "");  // what the developer reset writes
  Boot();
  EXPECT_EQ(ZEV::Pool::Get<ZEV::PlayerSecret>()->session, 1);
  // Empty text is not valid JSON either, but it must not be taken for damage: no backup is made
  // and no error is logged.
  EXPECT_TRUE(store->BackupNames("PlayerData").empty());
  for (const auto& line : logs) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

TEST_F(DataControllerTest, SlotRaiseAsksForOneSave) {
  Boot();
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  for (int i = 0; i < 3; ++i) player->listGirlFriend.push_back(std::make_shared<ZEV::GirlFriend>());
  // Three entries exceed the slots open by default, so this getter raises the number to 3 and, as
  // a side effect, asks for a save.
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 3);
  EXPECT_TRUE(controller->IsNeedSaveData());
  app->Step(0.1f);
  EXPECT_EQ(store->recordWrites, 1);
  // The number now covers the entries, so asking again changes nothing and the request stays
  // cleared.
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 3);
  EXPECT_FALSE(controller->IsNeedSaveData());
}

TEST_F(DataControllerTest, SecretsAreNotLogged) {
  auto player = std::make_shared<ZEV::PlayerSecret>();
  player->accessToken = "tok-do-not-log";
  // The token is stored before the start, so it reaches the player through loading, and it is the
  // loading that makes it known to the log.
  store->SetObject(ZEV::DataController::PLAYER_DATA_KEY, player);
  Boot();
  ZEV::EventController::RaiseEvent(ZEV::EventList::SAVE_DATA);
  app->Step(0.1f);
  EXPECT_EQ(ZEV::Pool::Get<ZEV::PlayerSecret>()->accessToken, "tok-do-not-log");
  // The loaded token is known to the log: a line that carries it, in whatever words, is masked.
  engine::Log::Warning("request failed for tok-do-not-log");
  for (const auto& line : logs) EXPECT_EQ(line.message.find("tok-do-not-log"), std::string::npos);
  // Only the token is replaced; the rest of the message stays readable.
  EXPECT_EQ(logs.back().message, "request failed for " + engine::Log::SECRET_MASK);
  // The list of secrets belongs to the whole process, so it is emptied to keep later tests'
  // messages unmasked.
  engine::Log::ClearSecrets();
}

}  // namespace
}  // namespace core_test
