/*
 * Sets up one complete in-memory game around a database in a temporary directory, so that a test
 * can drive the store code and read the stored rows back. SetUp puts the player record and run
 * state in Pool, then adds the group component and hands it its backend, analytics and save
 * callback. A test calls Init() before it touches rows, makes its calls through the group, and
 * uses Await() or the PromiseSteps helpers to turn promises into plain results. TearDown closes
 * the database and empties Pool, both of which are shared beyond a single fixture object.
 */
#pragma once
// A store on a fresh temporary "game.bin": one app, one GamePlayGroup on a root node, a player
// record and run state in Pool, a fake backend client and a recording analytics stand-in.
// Await() runs frames until a promise settles; it waits for the database worker between frames
// (a queue drain, not a clock), so no test depends on timing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "data/StoreAnalyticsRecorder.h"
#include "engine/async/Promise.h"
#include "engine/io/Database.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "support/PromiseSteps.h"
#include "support/TempDataDir.h"

namespace sorrel_test {

class FakeStoreBackend : public ZEV::IStoreBackend {
public:
  ZEV::ImageInfo GetNewImageInfo(const ZEV::ImageDataResponse& image) override {
    ZEV::ImageInfo info;
    info.imageId = image.id;
    info.imageUrl = image.imageUrl;
    info.seed = image.seed;
    info.renderId = image.renderId;
    info.isNudeTrigger = image.isNudeTrigger;
    info.isDuplicateTrigger = image.isDuplicateTrigger;
    info.ecpm = "0";
    info.similarity = "0.5";
    return info;
  }
  engine::Promise<ZEV::ImageInfo> GetImageTextureAsync(ZEV::ImageInfo info) override {
    ++textureCalls;
    // The call is counted before this check, so textureCalls includes failed downloads. The
    // promise is already settled when it is returned, in both outcomes.
    if (failTexture) return engine::Promise<ZEV::ImageInfo>::FromRejection("download failed");
    return engine::Promise<ZEV::ImageInfo>::FromValue(std::move(info));
  }
  int textureCalls = 0;
  bool failTexture = false;
};

class StoreTest : public ::testing::Test, public sorrel_test::PromiseSteps<StoreTest> {
  friend class sorrel_test::PromiseSteps<StoreTest>;

protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    ZEV::Pool::ClearAll();
    player = std::make_shared<ZEV::PlayerSecret>();
    game = std::make_shared<ZEV::Game>();
    ZEV::Pool::Set(player);
    ZEV::Pool::Set(game);
    group = app.GetScene().CreateRoot("GamePlayGroup")->AddComponent<ZEV::GamePlayGroup>();
    group->LocateGroup();
    backend = std::make_shared<FakeStoreBackend>();
    analytics = std::make_shared<ZEV::StoreAnalyticsRecorder>();
    group->SetStoreBackend(backend);
    group->SetStoreAnalytics(analytics);
    // The callback counts requests and writes nothing. Tests read saves to learn whether the store
    // code asked for the record to be saved.
    group->SetPlayerRecordSaver([this] { ++saves; });
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the database is closed while its
    // directory still exists.
    ZEV::SqliteHelper::Close();
    ZEV::Pool::ClearAll();
    engine::Log::SetEcho(true);
  }

  template <typename T>
  engine::Outcome<T> Await(const engine::Promise<T>& promise) {
    // At most 200 frames of 0.02 s run, which is 4 s of game time, so a promise that never settles
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 200 && promise.IsPending(); ++frame) {
      ZEV::SqliteHelper::DB().Drain();
      app.Step(0.02f);
    }
    // This has to be an EXPECT: a fatal ASSERT needs a function that returns void, and this one
    // returns the outcome.
    EXPECT_FALSE(promise.IsPending()) << "promise never settled";
    return promise.GetOutcome();
  }
  void Init() { Ok(group->InitSqliteDatabase()); }

  std::shared_ptr<ZEV::GirlFriend> AddCompanion(int64_t id) {
    auto gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = id;
    gf->firstName = "Gf" + std::to_string(id);
    player->listGirlFriend.push_back(gf);
    return gf;
  }
  static ZEV::ChatMessage Msg(std::string text, int isUser = 1, bool isReaded = true) {
    return ZEV::ChatMessage(isUser, std::move(text), isReaded, false, "", ZEV::MsgStatus::None);
  }
  // Stores n messages "m1".."mn" for the companion, one transaction.
  void Seed(int64_t botId, int n, bool isReaded = true) {
    std::vector<ZEV::ChatMessage> list;
    // Odd numbers are user messages and even ones are not: m1 has isUser 1, m2 has isUser 0.
    for (int i = 1; i <= n; ++i) list.push_back(Msg("m" + std::to_string(i), i % 2, isReaded));
    Ok(group->AddChatContent(botId, list));
  }
  std::vector<ZEV::ChatMessageInfo> StoredRows(int64_t botId) {
    return Sql([botId](engine::DbSession& s) {
      std::vector<ZEV::ChatMessageInfo> out;
      for (const auto& r : s.Query(ZEV::ChatMessageInfo::Table().SelectSql() + "WHERE \"botId\" = ? ORDER BY \"id\"", {botId}))
        out.push_back(ZEV::ChatMessageInfo::FromRow(r));
      return out;
    });
  }

  // Members are destroyed in reverse order, so the directory, declared first, outlives app and the
  // records below.
  TempDataDir dir{"store"};
  engine::App app;
  std::shared_ptr<ZEV::PlayerSecret> player;
  std::shared_ptr<ZEV::Game> game;
  ZEV::GamePlayGroup* group = nullptr;
  std::shared_ptr<FakeStoreBackend> backend;
  std::shared_ptr<ZEV::StoreAnalyticsRecorder> analytics;
  int saves = 0;
};

}  // namespace sorrel_test
