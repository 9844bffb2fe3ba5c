// A process killed outright during a burst of messages loses none that the store reported stored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

#include "core/Pool.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/SqliteHelper.h"
#include "engine/io/DbSession.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "support/TempDataDir.h"

namespace {

// Forks a child that stores chat messages one at a time and sends each index down a pipe once the
// store's promise has resolved. The parent reads 300 of these reports, kills the child with
// SIGKILL and opens the database file itself. The pipe is thus the record of what was
// acknowledged, and each index read from it must be found as a row, in order.
constexpr int64_t BOT = 1;
constexpr int32_t ACKS_BEFORE_KILL = 300;

// Runs in the child: stores messages one after the other and reports each stored index.
[[noreturn]] void WriteBurst(int reportFd) {
  engine::Log::SetEcho(false);
  engine::App app;
  auto player = std::make_shared<ZEV::PlayerSecret>();
  auto gf = std::make_shared<ZEV::GirlFriend>();
  gf->id = BOT;
  player->listGirlFriend.push_back(gf);
  ZEV::Pool::Set(player);
  ZEV::Pool::Set(std::make_shared<ZEV::Game>());
  auto* group = app.GetScene().CreateRoot("GamePlayGroup")->AddComponent<ZEV::GamePlayGroup>();
  // No other code steps the app in the child, so a promise that is still pending can only settle
  // inside this loop.
  auto settle = [&app](const auto& promise) {
    while (promise.IsPending()) {
      ZEV::SqliteHelper::DB().Drain();
      app.Step(0.02f);
    }
    return promise.GetOutcome().Resolved();
  };
  if (!settle(group->InitSqliteDatabase())) _exit(2);
  for (int32_t i = 0; i < 1000000; ++i) {
    const ZEV::ChatMessage message(i % 2, "burst " + std::to_string(i), true, false, "", ZEV::MsgStatus::None);
    if (!settle(group->AddChatContent(BOT, message))) _exit(3);
    // Reported only after the store has settled; an earlier write could name a message that the
    // kill then keeps out of the table.
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
  }
  _exit(0);
}

TEST(StoreCrashTest, KillDuringAMessageBurstLosesNoStoredMessage) {
  sorrel_test::TempDataDir dir("crash");
  ZEV::SqliteHelper::Close();  // no worker thread may be running across the fork
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteBurst(fds[1]);
  }
  // With the parent's copy of the write end still open, read would never see end of file if the
  // child died early, and the loop would hang.
  close(fds[1]);
  int32_t last = -1, index = 0;
  // last starts at -1, so last + 1 is the number of reports: the loop ends once index 299 has been
  // read.
  while (last + 1 < ACKS_BEFORE_KILL && read(fds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index))
    last = index;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << WEXITSTATUS(status);
  ASSERT_EQ(last + 1, ACKS_BEFORE_KILL);

  engine::DbSession db(dir.Path() / "game.bin");
  EXPECT_EQ(db.Scalar("PRAGMA integrity_check").AsText(), "ok");
  const auto rows = db.Query("SELECT message FROM ChatMessageInfo WHERE botId = ? ORDER BY id", {BOT});
  // More rows than reports are fine, because the child goes on storing until the signal arrives.
  ASSERT_GE(static_cast<int64_t>(rows.size()), last + 1);
  for (int32_t i = 0; i <= last; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)].Get("message").AsText(), "burst " + std::to_string(i));
}

}  // namespace
