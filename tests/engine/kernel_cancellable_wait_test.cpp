// Routine waits that a cancellation token ends early, and the wait object a listener completes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/CancellableWait.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/WaitSignal.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

// Stores how the wait ended: true when it ran its course, false when it was cancelled. While the
// optional is empty, the wait is still going on. The routine writes through the pointer later, so
// the optional must live as long as the routine can run.
Routine Await(CancellableWait wait, std::optional<bool>* ran) {
  *ran = co_await std::move(wait);
}

struct Fixture : ::testing::Test {
  void SetUp() override {
    Time::SetTimeScale(1);
    host = app.GetScene().CreateRoot("R")->AddComponent<Host>();
    // One step activates the scene, so the host is live before a test starts a routine on it.
    app.Step(0.1f);
  }
  void TearDown() override { Time::SetTimeScale(1); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(0.1f);
  }
  App app;
  Host* host = nullptr;
  CancellationToken token = CancellationToken::Create();
};

using CancellableWaitTest = Fixture;

}  // namespace

TEST_F(CancellableWaitTest, ScaledSecondsRunTheirCourseOrEndFalseWhenCancelled) {
  // At half speed a step of 0.1 s adds 0.05 s of game time, so 0.5 s takes ten steps; the full
  // wait gets eleven in all.
  Time::SetTimeScale(0.5f);
  std::optional<bool> full, cut;
  host->StartRoutine(Await(CancellableWait::Seconds(0.5f, token), &full));
  CancellationToken other = CancellationToken::Create();
  host->StartRoutine(Await(CancellableWait::Seconds(0.5f, other), &cut));
  Steps(5);  // 0.25 s of game time
  EXPECT_FALSE(full);
  other.Cancel();
  EXPECT_FALSE(cut) << "a cancelled wait ends in the routine phase, not inside Cancel";
  Steps(1);
  EXPECT_EQ(cut, false);
  Steps(5);
  EXPECT_EQ(full, true);
}

TEST_F(CancellableWaitTest, RealSecondsIgnoreTheTimeScale) {
  // Game time stands still here, so only real time can end the wait: 0.4 s after four steps, 0.6 s
  // after six.
  Time::SetTimeScale(0);
  std::optional<bool> ran;
  host->StartRoutine(Await(CancellableWait::SecondsRealtime(0.5f, token), &ran));
  Steps(4);
  EXPECT_FALSE(ran);
  Steps(2);
  EXPECT_EQ(ran, true);
}

TEST_F(CancellableWaitTest, APredicateOrAWaitObjectEndTrueAndAnEarlierCancelEndsAtOnce) {
  bool open = false;
  std::optional<bool> byPredicate, bySignal, already;
  host->StartRoutine(Await(CancellableWait::Until([&open] { return open; }, token), &byPredicate));
  auto tap = std::make_shared<WaitSignal>();
  host->StartRoutine(Await(CancellableWait::For(tap, token), &bySignal));
  Steps(3);
  EXPECT_FALSE(byPredicate);
  EXPECT_FALSE(bySignal);
  // Both conditions are met between steps, and the routines notice in the next one.
  open = true;
  tap->Complete();
  Steps(1);
  EXPECT_EQ(byPredicate, true);
  EXPECT_EQ(bySignal, true);

  CancellationToken cancelled = CancellationToken::Create();
  cancelled.Cancel();
  // With a token cancelled beforehand, the result is there as soon as StartRoutine returns,
  // without a step.
  host->StartRoutine(Await(CancellableWait::For(std::make_shared<WaitSignal>(), cancelled), &already));
  EXPECT_EQ(already, false) << "no wait at all";
}

TEST_F(CancellableWaitTest, AnEmptyTokenNeverCancelsAndAResetSignalWaitsAgain) {
  auto signal = std::make_shared<WaitSignal>();
  signal->Complete();
  // Reset undoes the completion; otherwise the wait below would not last through three steps.
  signal->Reset();
  std::optional<bool> ran;
  host->StartRoutine(Await(CancellableWait::For(signal, CancellationToken()), &ran));
  Steps(3);
  EXPECT_FALSE(ran);
  signal->Complete();
  Steps(1);
  EXPECT_EQ(ran, true);
}
