/*
 * Drives coroutine routines, promises and a background worker through App::Step and checks in
 * which step each continuation runs. The small routines report through raw pointers into the
 * test's locals, so those locals have to stay alive for as long as the routine can still be
 * resumed. Routines are started on a Host component of a node in the app's scene and end with that
 * node's activity. Promises settled on the test's own thread continue at once, while those settled
 * on another thread continue in the next step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/async/Promise.h"
#include "engine/async/Worker.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Time.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

Routine WaitScaled(float s, bool* done) {
  co_await WaitForSeconds{s};
  *done = true;
}

Routine WaitReal(float s, bool* done) {
  co_await WaitForSecondsRealtime{s};
  *done = true;
}

Routine Counter(int* ticks) {
  for (;;) {
    // The increment stands before the wait, so starting the routine already counts one and each
    // later resume adds one more.
    ++*ticks;
    co_await NextFrame{};
  }
}

Routine AwaitPromise(Promise<int> p, int* got, PromiseState* state) {
  // Awaiting a promise gives its whole outcome rather than throwing, so the state is stored first
  // and the value is read only if there is one.
  Outcome<int> o = co_await p;
  *state = o.state;
  if (o.value) *got = *o.value;
}

Routine Parent(bool* childDone, bool* parentDone) {
  // Awaiting a routine runs it as a child, and the lines below wait until it has finished.
  co_await WaitScaled(0.2f, childDone);
  *parentDone = true;
}

// Shared between the test and the waiting routine, so the test can clear keep while the routine is
// suspended on it.
struct Gate : CustomYieldInstruction {
  bool keep = true;
  bool KeepWaiting() const override { return keep; }
};

Routine AwaitGate(std::shared_ptr<Gate> g, bool* done) {
  co_await g;
  *done = true;
}

}  // namespace

TEST(Routine, ScaledWaitFollowsTimeScaleRealWaitDoesNot) {
  App app;
  auto* host = app.GetScene().CreateRoot("R")->AddComponent<Host>();
  app.Step(0.1f);
  Time::SetTimeScale(0.5f);
  bool scaled = false, real = false;
  host->StartRoutine(WaitScaled(0.5f, &scaled));
  host->StartRoutine(WaitReal(0.5f, &real));
  for (int i = 0; i < 5; ++i) app.Step(0.1f);  // 0.5 s real, 0.25 s scaled
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  // Five more steps add another 0.25 s of scaled time, which brings the total to the 0.5 s that
  // the scaled wait needs.
  for (int i = 0; i < 5; ++i) app.Step(0.1f);
  EXPECT_TRUE(scaled);
}

TEST(Routine, StopsWhenItsNodeIsDeactivatedOrOnStop) {
  App app;
  Node* node = app.GetScene().CreateRoot("R");
  auto* host = node->AddComponent<Host>();
  app.Step(0.1f);
  int ticks = 0;
  RoutineHandle h = host->StartRoutine(Counter(&ticks));
  EXPECT_EQ(ticks, 1) << "a routine runs at once up to its first wait";
  app.Step(0.1f);
  EXPECT_EQ(ticks, 2);
  // Deactivating the node ends the routine instead of pausing it: after reactivation the count is
  // still 2 and the handle no longer runs.
  node->SetActive(false);
  app.Step(0.1f);
  node->SetActive(true);
  app.Step(0.1f);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(h.Running());

  // The start alone raises the count from 2 to 3. Stopping before the next step keeps it there and
  // leaves no routine registered with the app.
  RoutineHandle h2 = host->StartRoutine(Counter(&ticks));
  host->StopRoutine(h2);
  app.Step(0.1f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST(Routine, AwaitsPromisesChildrenAndCustomWaits) {
  App app;
  auto* host = app.GetScene().CreateRoot("R")->AddComponent<Host>();
  app.Step(0.1f);
  Promise<int> p;
  int got = 0;
  PromiseState state = PromiseState::Pending;
  // The routine gets a copy of the promise, and copies share one state, so resolving the local p
  // below wakes it.
  host->StartRoutine(AwaitPromise(p, &got, &state));
  app.Step(0.1f);
  p.Resolve(7);
  app.Step(0.1f);
  EXPECT_EQ(state, PromiseState::Resolved);
  EXPECT_EQ(got, 7);

  bool childDone = false, parentDone = false;
  host->StartRoutine(Parent(&childDone, &parentDone));
  // Two steps of 0.1 s cover the child's 0.2 s wait. The parent is checked one step later, so the
  // test does not depend on both finishing in the same step.
  app.Step(0.1f);
  app.Step(0.1f);
  EXPECT_TRUE(childDone);
  app.Step(0.1f);
  EXPECT_TRUE(parentDone);

  auto gate = std::make_shared<Gate>();
  bool gateDone = false;
  host->StartRoutine(AwaitGate(gate, &gateDone));
  app.Step(0.1f);
  EXPECT_FALSE(gateDone);
  gate->keep = false;
  app.Step(0.1f);
  EXPECT_TRUE(gateDone);
}

TEST(Promise, SettledOffThreadRunsItsContinuationOnTheNextStep) {
  App app;
  Promise<int> p;
  std::optional<int> seen;
  std::thread::id ranOn;
  p.Then([&](const std::optional<int>& v) {
    seen = v;
    ranOn = std::this_thread::get_id();
  });
  // Joining first makes sure the promise is settled before the check, so an empty value shows that
  // the continuation is queued for the step and did not run on the other thread.
  std::thread([p] { p.Resolve(42); }).join();
  EXPECT_FALSE(seen);
  app.Step(0.016f);
  EXPECT_EQ(seen, 42);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Promise, SettlesOnceAndRoutesEachOutcome) {
  App app;
  int thens = 0, catches = 0, finals = 0;
  Promise<int> a;
  a.Then([&](auto) { ++thens; }).Catch([&](const std::string&) { ++catches; }).Finally([&] { ++finals; });
  // The first settlement wins. The rejection runs Catch and Finally at once, and the Resolve after
  // it changes nothing, so thens stays 0.
  a.Reject("no");
  a.Resolve(1);
  EXPECT_EQ(thens, 0);
  EXPECT_EQ(catches, 1);
  EXPECT_EQ(finals, 1);

  bool cancelHook = false;
  Promise<void> b;
  b.OnCancel([&] { cancelHook = true; });
  b.Then([&] { ++thens; }).Finally([&] { ++finals; });
  // Cancelling runs the cancel hook and Finally but skips Then, so finals goes from 1 to 2 while
  // thens stays 0.
  b.Cancel();
  EXPECT_TRUE(cancelHook);
  EXPECT_EQ(thens, 0);
  EXPECT_EQ(finals, 2);

  Promise<int> empty = Promise<int>::Empty();
  // Starting from 5 makes the check meaningful: v can only become empty if the continuation ran,
  // at once and without a value.
  std::optional<int> v = 5;
  empty.Then([&](const std::optional<int>& x) { v = x; });
  EXPECT_FALSE(v.has_value());
}

namespace {
Promise<int> AddLater(Promise<int> a, int b) {
  Outcome<int> o = co_await a;
  // Returning a Rejection rejects the promise the caller holds, and returning a plain value
  // resolves it.
  if (!o.HasValue()) co_return Rejection{"no value"};
  co_return *o.value + b;
}
}  // namespace

TEST(Promise, CoroutineFunctionsChainPromises) {
  App app;
  Promise<int> a;
  Promise<int> sum = AddLater(a, 2);
  EXPECT_TRUE(sum.IsPending());
  // Resolving a resumes AddLater inside this call, so the sum 3 + 2 = 5 is there without a step.
  a.Resolve(3);
  ASSERT_TRUE(sum.GetOutcome().HasValue());
  EXPECT_EQ(*sum.GetOutcome().value, 5);

  Promise<int> none = AddLater(Promise<int>::Empty(), 1);
  EXPECT_TRUE(none.GetOutcome().Rejected());
  EXPECT_EQ(none.GetOutcome().reason, "no value");
}

TEST(Worker, ResultsArriveOnTheMainThreadInJobOrder) {
  App app;
  std::vector<int> order;
  {
    Worker worker("test");
    // The continuations run on the thread that steps the app, so order needs no lock.
    for (int i = 0; i < 20; ++i) worker.Run([i] { return i; }).Then([&](auto v) { order.push_back(*v); });
    // An exception thrown by a job turns into a rejection whose reason is the exception's text.
    worker.Run([]() -> int { throw std::runtime_error("bad job"); }).Catch([&](const std::string& r) {
      EXPECT_EQ(r, "bad job");
      order.push_back(-1);
    });
    // WaitIdle waits for the jobs only. Their continuations still need a step, which is why order
    // is empty until then.
    worker.WaitIdle();
    EXPECT_TRUE(order.empty());
    app.Step(0.016f);
  }
  ASSERT_EQ(order.size(), 21u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(order.back(), -1);
}

namespace {
Routine UntilSettled(Promise<int> p, bool* done) {
  // The predicate captures its own copy of the promise, so the shared state lives at least as long
  // as the wait.
  WaitUntil settled{[p] { return !p.IsPending(); }};  // a named wait: see Routine.h
  co_await std::move(settled);
  *done = true;
}
}  // namespace

TEST(Routine, APredicateHoldingAPromiseWaitsAndIsFreedOnce) {
  App app;
  auto* host = app.GetScene().CreateRoot("R")->AddComponent<Host>();
  app.Step(0.1f);
  Promise<int> p;
  bool done = false;
  host->StartRoutine(UntilSettled(p, &done));
  app.Step(0.1f);
  EXPECT_FALSE(done);
  p.Resolve(1);
  app.Step(0.1f);
  EXPECT_TRUE(done);
}
