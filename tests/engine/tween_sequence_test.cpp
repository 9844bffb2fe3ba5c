#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"
#include "support/CaseName.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using tweentest::TweenTest;

namespace {

class SequenceTest : public TweenTest {
protected:
  std::vector<std::string> log;
  auto Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(SequenceTest, AppendedTweensPlayInTurnAndCallbacksFireInOrder) {
  float x = 0;
  int completes = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(Linear(x, 10.0f, 1.0f).OnComplete(Note("first done")))
      .Append(Linear(x, 4.0f, 1.0f))
      .AppendCallback(Note("end"))
      .InsertCallback(0.5f, Note("half"))
      .InsertCallback(0.0f, Note("start"))
      .OnComplete([&] { ++completes; });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
  app.Step(0.5f);
  EXPECT_NEAR(x, 5.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "half"}));
  app.Step(0.5f);
  EXPECT_NEAR(x, 10.0f, 1e-4f);
  app.Step(0.5f);  // the second tween read its start value (10) when it began
  EXPECT_NEAR(x, 7.0f, 1e-4f);
  app.Step(0.5f);
  EXPECT_NEAR(x, 4.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "half", "first done", "end"}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceTweensInTime) {
  float a = 0, b = 0, c = 0, d = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(Linear(a, 1.0f, 1.0f))
      .Join(Linear(b, 2.0f, 0.5f))      // starts with a
      .AppendInterval(1.0f)             // 1..2 nothing new
      .Append(Linear(c, 1.0f, 1.0f))    // 2..3
      .Insert(0.5f, Linear(d, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(seq.Duration(), 3.0f);
  app.Step(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_NEAR(b, 2.0f, 1e-4f);
  EXPECT_NEAR(d, 0.0f, 1e-4f);
  app.Step(1.0f);
  EXPECT_NEAR(d, 1.0f, 1e-4f);
  EXPECT_NEAR(c, 0.0f, 1e-4f);
  app.Step(1.0f);
  EXPECT_NEAR(c, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, PlacedTweensKeepTheirEaseAndDelay) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::InQuad).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
  app.Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  app.Step(0.5f);
  EXPECT_NEAR(v, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, AZeroSecondStepSetsTheStartBeforeTheFade) {
  float alpha = 0.5f;
  auto seq = Tweens::NewSequence();
  seq.Append(Linear(alpha, 0.0f, 0.0f)).Append(Linear(alpha, 1.0f, 1.0f));
  app.Step(0.25f);
  EXPECT_NEAR(alpha, 0.25f, 1e-4f);
  app.Step(0.75f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
}

TEST_F(SequenceTest, PausedWithoutAutoKillPlaysForwardBackwardRestartsAndRewinds) {
  float x = 0;
  int completes = 0, rewinds = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(Linear(x, 10.0f, 1.0f))
      .InsertCallback(0.5f, Note("mid"))
      .Pause()
      .SetAutoKill(false)
      .OnComplete([&] { ++completes; })
      .OnRewind([&] { ++rewinds; });
  Steps(3, 0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  seq.PlayForward();
  Steps(3, 0.5f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(seq.IsActive());
  seq.PlayBackwards();
  app.Step(0.25f);
  EXPECT_NEAR(x, 7.5f, 1e-4f);
  Steps(3, 0.25f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_EQ(rewinds, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"mid", "mid"}));  // passed on the way back too
  seq.PlayForward();
  Steps(2, 0.5f);
  EXPECT_EQ(completes, 2);
  seq.Restart();
  EXPECT_FLOAT_EQ(x, 0.0f);
  app.Step(0.5f);
  EXPECT_NEAR(x, 5.0f, 1e-4f);
  seq.Rewind();
  EXPECT_FLOAT_EQ(x, 0.0f);
  Steps(2, 0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
}

struct SeqLoopCase {
  LoopType type;
  std::vector<float> expected;  // x after each 0.5 s step; the sequence moves 0 -> 10 -> 4
  std::vector<std::string> log;  // a yo-yo turns at the end callback: it fires once there
};

class SequenceLoops : public SequenceTest, public ::testing::WithParamInterface<SeqLoopCase> {};

TEST_P(SequenceLoops, RepeatTheTimeline) {
  const SeqLoopCase& c = GetParam();
  float x = 0;
  auto seq = Tweens::NewSequence();
  seq.InsertCallback(0.0f, Note("s")).Append(Linear(x, 10.0f, 1.0f)).Append(Linear(x, 4.0f, 1.0f));
  seq.AppendCallback(Note("e")).SetLoops(2, c.type);
  for (size_t i = 0; i < c.expected.size(); ++i) {
    app.Step(0.5f);
    EXPECT_NEAR(x, c.expected[i], 1e-4f) << "after step " << i + 1;
  }
  EXPECT_EQ(log, c.log);
  EXPECT_FALSE(seq.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SequenceLoops,
    ::testing::Values(SeqLoopCase{LoopType::Restart, {5, 10, 7, 0, 5, 10, 7, 4}, {"s", "e", "s", "e"}},
                      SeqLoopCase{LoopType::Yoyo, {5, 10, 7, 4, 7, 10, 5, 0}, {"s", "e", "s"}}),
    [](const auto& info) { return std::string(info.param.type == LoopType::Restart ? "Restart" : "Yoyo"); });

TEST_F(SequenceTest, KillByIdCompletesEveryChild) {
  float a = 0, b = 0;
  int completes = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 2.0f, 1.0f)).SetId("show").OnComplete([&] { ++completes; });
  app.Step(0.5f);
  EXPECT_EQ(Tweens::Kill("show", true), 1);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, AChildWhoseTargetDiedIsSkipped) {
  auto* node = app.GetScene().CreateRoot("Panel");
  float a = 0, b = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(Linear(a, 1.0f, 1.0f).SetTarget(node)).Join(Linear(b, 1.0f, 1.0f));
  app.Step(0.5f);
  node->Destroy();
  app.Step(0.0f);
  app.Step(0.25f);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_NEAR(b, 0.75f, 1e-4f);
}

TEST_F(SequenceTest, ATweenPlacedInASequenceNoLongerRunsAlone) {
  float x = 0;
  auto t = Linear(x, 10.0f, 1.0f);
  auto seq = Tweens::NewSequence();
  seq.AppendInterval(1.0f).Append(t);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  app.Step(0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  t.Kill();  // a placed tween belongs to its sequence
  app.Step(1.0f);
  EXPECT_NEAR(x, 5.0f, 1e-4f);
}

}  // namespace
