/*
 * Steps an App by chosen amounts of time and checks the values, callbacks and handle state that
 * tweens leave behind. The tweens write to local variables through lambdas that capture by
 * reference, so the locals must outlive every step that can still touch them. Expected numbers
 * follow from the ease, the duration and the steps taken so far, so changing one step shifts the
 * later expectations in its test as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "tween_fixture.h"
#include "support/CaseName.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using tweentest::TweenTest;
using tweentest::Vec2;

namespace {

class Tag : public engine::Component {};

TEST_F(TweenTest, ValueFollowsTheEaseAndCompletesOnTheLastStep) {
  float v = 0;
  int completed = 0;
  // InQuad squares the elapsed fraction: 0.1 s of 0.3 s gives (1/3)² × 10 = 10/9, and 0.2 s gives
  // (2/3)² × 10 = 40/9.
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.3f)
               .SetEase(Ease::InQuad)
               .OnComplete([&] { ++completed; });
  app.Step(0.1f);
  EXPECT_NEAR(v, 10.0f / 9.0f, 1e-4f);
  app.Step(0.1f);
  EXPECT_NEAR(v, 40.0f / 9.0f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  app.Step(0.1f);  // three steps of 0.1 land exactly on 0.3
  EXPECT_FLOAT_EQ(v, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());  // auto-killed
  Steps(3, 0.1f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float v = 0;
  Linear(v, 10.0f, 1.0f).SetDelay(0.5f);
  app.Step(0.3f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  v = 5;  // moved during the delay: the tween starts from here
  app.Step(0.3f);  // 0.1 s past the delay
  // From 5 to 10 in 1 s, 0.1 s of play adds 0.5. A start value read at creation would give 1.0
  // here instead.
  EXPECT_NEAR(v, 5.5f, 1e-4f);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  float scaled = 0, real = 0;
  Linear(scaled, 1.0f, 1.0f);
  // SetUpdate(true) detaches this tween from the time scale: a 0.2 s step at scale 0.5 moves it by
  // 0.2 and the other by 0.1.
  Linear(real, 1.0f, 1.0f).SetUpdate(true);
  engine::Time::SetTimeScale(0.5f);
  app.Step(0.2f);
  EXPECT_NEAR(scaled, 0.1f, 1e-5f);
  EXPECT_NEAR(real, 0.2f, 1e-5f);
  engine::Time::SetTimeScale(0.0f);
  app.Step(0.2f);
  EXPECT_NEAR(scaled, 0.1f, 1e-5f);
  EXPECT_NEAR(real, 0.4f, 1e-5f);
}

struct LoopCase {
  LoopType type;
  int loops;
  std::vector<float> expected;  // after each 0.5 s step of a 1 s tween from 0 to 10
  int stepCompletes;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayCyclesInTurn) {
  const LoopCase& c = GetParam();
  float v = 0;
  int steps = 0, completes = 0;
  auto t = Linear(v, 10.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completes;
  });
  // At the 1 s boundary Restart already reads 0, because the next cycle has begun, while Yoyo
  // reads 10, because it turns round at the far end. The last cycle of a finite loop rests on its
  // own end value.
  for (size_t i = 0; i < c.expected.size(); ++i) {
    app.Step(0.5f);
    EXPECT_NEAR(v, c.expected[i], 1e-4f) << "after step " << i + 1;
  }
  EXPECT_EQ(steps, c.stepCompletes);
  EXPECT_EQ(completes, c.loops < 0 ? 0 : 1);
  EXPECT_EQ(t.IsActive(), c.loops < 0);
}

// The endless case runs for 2.5 s, so two cycles have finished and the third is half way.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, {5, 0, 5, 10}, 2},
                                           LoopCase{LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10}, 3},
                                           LoopCase{LoopType::Yoyo, -1, {5, 10, 5, 0, 5}, 2}),
                         [](const auto& info) {
                           const LoopCase& c = info.param;
                           return sorrel_test::CaseName(std::string(c.type == LoopType::Restart ? "Restart" : "Yoyo") + "_" +
                                                        (c.loops < 0 ? "Endless" : std::to_string(c.loops)));
                         });

TEST_F(TweenTest, PlaysBackwardsToTheStartAndStaysAlive) {
  float v = 0;
  int rewinds = 0;
  // Auto-kill is off because a completed tween would otherwise be gone before PlayBackwards could
  // turn it round.
  auto t = Linear(v, 10.0f, 1.0f).SetAutoKill(false).OnRewind([&] { ++rewinds; });
  Steps(2, 0.5f);
  EXPECT_FLOAT_EQ(v, 10.0f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());
  t.PlayBackwards();
  app.Step(0.25f);
  EXPECT_NEAR(v, 7.5f, 1e-4f);
  Steps(3, 0.25f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_EQ(rewinds, 1);
  EXPECT_FALSE(t.IsPlaying());
  t.PlayForward();
  app.Step(0.5f);
  EXPECT_NEAR(v, 5.0f, 1e-4f);
}

TEST_F(TweenTest, VectorsPunchesAndJumps) {
  Vec2 pos{0, 0}, punched{1, 1}, jumper{0, 0};
  // Each helper returns a lambda that refers to the caller's vector itself, so a tween reads and
  // writes pos, punched or jumper in place.
  auto get = [](Vec2& p) { return [&p] { return p; }; };
  auto set = [](Vec2& p) { return [&p](const Vec2& v) { p = v; }; };
  Tweens::To(get(pos), set(pos), Vec2{10, -20}, 1.0f).SetEase(Ease::Linear);
  Tweens::Punch(get(punched), set(punched), Vec2{2, 0}, 1.0f, 10, 1.0f);
  Tweens::Jump(get(jumper), set(jumper), Vec2{8, 0}, Vec2{0, 3}, 1, 1.0f).SetEase(Ease::Linear);
  app.Step(0.5f);
  EXPECT_NEAR(pos.x, 5.0f, 1e-4f);
  EXPECT_NEAR(pos.y, -10.0f, 1e-4f);
  EXPECT_NEAR(jumper.x, 4.0f, 1e-4f);
  EXPECT_NEAR(jumper.y, 3.0f, 1e-4f);  // top of the arc
  app.Step(0.5f);
  EXPECT_NEAR(punched.x, 1.0f, 1e-5f);  // settled back where it started
  EXPECT_NEAR(punched.y, 1.0f, 1e-5f);
  EXPECT_NEAR(jumper.x, 8.0f, 1e-5f);
  EXPECT_NEAR(jumper.y, 0.0f, 1e-5f);
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweens) {
  auto* node = app.GetScene().CreateRoot("Box");
  float v = 0;
  int completed = 0;
  auto t = Linear(v, 10.0f, 1.0f).SetTarget(node).OnComplete([&] { ++completed; });
  app.Step(0.5f);
  EXPECT_NEAR(v, 5.0f, 1e-4f);
  node->Destroy();  // gone at the end of this frame
  app.Step(0.1f);
  // Read after the step, because the tween may still advance in the frame that removes the node. A
  // further 1.0 s would carry a live tween to 10.
  const float atDestroy = v;
  Steps(10, 0.1f);
  EXPECT_FLOAT_EQ(v, atDestroy);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completed, 0);
}

// With complete set, a kill jumps to the end value 10 and fires OnComplete for each of the three
// tweens; without it they stay at the half-way 5 and no callback runs.
struct KillCase {
  bool complete;
  float value;
  int completes;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, ByTextIdObjectIdAndTarget) {
  const KillCase& c = GetParam();
  auto* node = app.GetScene().CreateRoot("Box");
  auto* tag = node->AddComponent<Tag>();
  float a = 0, b = 0, d = 0, other = 0;
  int completes = 0;
  auto count = [&] { ++completes; };
  Linear(a, 10.0f, 1.0f).SetId("move").OnComplete(count);
  Linear(b, 10.0f, 1.0f).SetId(tag).OnComplete(count);
  Linear(d, 10.0f, 1.0f).SetTarget(node).OnComplete(count);
  Linear(other, 10.0f, 1.0f).SetId("stay");
  app.Step(0.5f);
  EXPECT_TRUE(Tweens::IsTweening("move"));
  EXPECT_EQ(Tweens::Kill("move", c.complete), 1);
  EXPECT_EQ(Tweens::Kill(tag, c.complete), 1);
  EXPECT_EQ(Tweens::KillTarget(node, c.complete), 1);
  EXPECT_EQ(Tweens::Kill("move", c.complete), 0);
  EXPECT_FALSE(Tweens::IsTweening("move"));
  app.Step(0.25f);
  for (float v : {a, b, d}) EXPECT_NEAR(v, c.value, 1e-4f);
  EXPECT_EQ(completes, c.completes);
  EXPECT_NEAR(other, 7.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCompleting, TweenKill,
                         ::testing::Values(KillCase{false, 5.0f, 0}, KillCase{true, 10.0f, 3}),
                         [](const auto& info) { return std::string(info.param.complete ? "Completing" : "Stopping"); });

TEST_F(TweenTest, AHandleIsSafeAfterItsTweenDied) {
  float v = 0;
  auto t = Linear(v, 1.0f, 0.1f);
  app.Step(0.1f);
  EXPECT_FALSE(t.IsActive());
  // The whole chain runs on a handle whose tween is gone: each call must do nothing and still
  // return something the next can be called on.
  t.SetId("late").SetDelay(1).Restart().PlayBackwards().Complete().Kill(true);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FLOAT_EQ(t.Duration(), 0.0f);
  engine::Tween empty;
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, RestartAndRewindReplayFromTheStart) {
  float v = 0;
  auto t = Linear(v, 10.0f, 1.0f).SetAutoKill(false).SetDelay(0.5f);
  Steps(2, 0.5f);
  EXPECT_NEAR(v, 5.0f, 1e-4f);
  t.Restart();  // with the delay again
  EXPECT_FLOAT_EQ(v, 0.0f);
  app.Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  app.Step(0.25f);
  EXPECT_NEAR(v, 2.5f, 1e-4f);
  t.Restart(false);
  app.Step(0.25f);
  EXPECT_NEAR(v, 2.5f, 1e-4f);
  t.Rewind();
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  Steps(3, 0.5f);
  EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenTest, DelayedCallsRunOnRealTimeUnlessAsked) {
  std::vector<std::string> calls;
  Tweens::DelayedCall(0.5f, [&] { calls.push_back("real"); });
  Tweens::DelayedCall(0.5f, [&] { calls.push_back("scaled"); }, false);
  auto dead = Tweens::DelayedCall(0.2f, [&] { calls.push_back("killed"); });
  dead.Kill();
  engine::Time::SetTimeScale(0.5f);
  Steps(5, 0.1f);
  // Five steps are 0.5 s of real time but 0.25 s at scale 0.5, so the scaled call needs all ten.
  // The killed call was due at 0.2 s and must not appear.
  EXPECT_EQ(calls, std::vector<std::string>{"real"});
  Steps(5, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TweenTest, RepeatingCallsRunEveryIntervalUntilKilled) {
  int ticks = 0;
  auto r = Tweens::RepeatingCall(0.1f, [&] { ++ticks; }).SetId("spin");
  engine::Time::SetTimeScale(0.0f);  // real time: a paused game still spins
  Steps(10, 0.1f);
  EXPECT_EQ(ticks, 10);
  // Half-interval steps show that leftover time carries over: 4 × 0.05 s makes two intervals,
  // hence 12 ticks.
  Steps(4, 0.05f);
  EXPECT_EQ(ticks, 12);
  Tweens::Kill("spin");
  Steps(5, 0.1f);
  EXPECT_EQ(ticks, 12);
  EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrame) {
  float a = 0, b = 0;
  // The tween on b is born inside the step that finishes a and gets none of that step's time; the
  // next step covers half of its 0.2 s.
  Linear(a, 1.0f, 0.1f).OnComplete([&] { Linear(b, 1.0f, 0.2f); });
  app.Step(0.1f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  app.Step(0.1f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
}

// Plain TEST leaves out the fixture and its App; creating a tween must still return a handle, only
// a dead one.
TEST(TweenWithoutSystem, ReturnsADeadHandle) {
  float v = 0;
  auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
