// Quitting while the database worker still has jobs: the run's tear-down drains and joins it before
// the process's statics go, so the process ends cleanly and every queued job ran.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "app/Scene.h"
#include "data/SqliteHelper.h"
#include "engine/async/Worker.h"
#include "engine/io/DbSession.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "support/TempDataDir.h"

namespace {

constexpr int JOBS = 400;
constexpr int CHILDREN = 6;

// The process has begun to end (statics go next): no worker may be left to settle into them.
void CheckNoWorkerAtExit() {
  if (engine::Worker::LiveCount() != 0) std::_Exit(7);
}

// In the child: queue jobs, quit at once, end the process the way main does (statics destroyed).
[[noreturn]] void QuitWithJobsQueued() {
  engine::Log::SetEcho(false);
  {
    engine::App app;
    std::atexit(CheckNoWorkerAtExit);
    auto& db = ZEV::SqliteHelper::DB();
    db.Run([](engine::DbSession& s) { s.Execute("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, v TEXT)"); });
    for (int i = 0; i < JOBS; ++i)
      db.Run([i](engine::DbSession& s) { s.Execute("INSERT INTO t (v) VALUES (?)", {std::to_string(i)}); });
    app.Quit();
    ZEV::TearDownScene(app.GetScene());
  }
  std::exit(0);
}

TEST(Quit, TearDownDrainsAndJoinsTheDatabaseWorkerBeforeTheProcessEnds) {
  ZEV::SqliteHelper::Close();  // no worker thread may be running across the fork
  for (int round = 0; round < CHILDREN; ++round) {
    sorrel_test::TempDataDir dir("quit");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) QuitWithJobsQueued();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "7: a worker was still running when the process began to end";
    engine::DbSession db(dir.Path() / "game.bin");
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM t").AsInt64(), JOBS) << "every queued job ran before the end";
  }
}

}  // namespace
