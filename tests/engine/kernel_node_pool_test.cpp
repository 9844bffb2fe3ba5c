// The pool of template copies: made in advance, handed out and taken back, their tweens killed,
// and never destroyed while they are idle, whatever happens to what they were shown under.
#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/NodePool.h"
#include "engine/kernel/Scene.h"
#include "tween_fixture.h"

namespace {

// Tells a copy from a bare node and serves as the target of a tween.
class Marker : public engine::Component {};

// Sets up a pool for an inactive template. The builder given to the pool makes each copy and
// counts it in built, so a test can tell a new copy from a reused one.
class NodePoolTest : public tweentest::TweenTest {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    logId = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logs.push_back(m); });
    scene().Activate();
    templ = scene().CreateRoot("Icon");
    templ->SetActive(false);
    stage = scene().CreateRoot("Stage");
    pool().SetUp(templ, [this](engine::Node* parent) {
      engine::Node* n = parent->AddChild("Icon(copy)");
      n->AddComponent<Marker>();
      ++built;
      return n;
    });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logId);
    engine::Log::SetEcho(true);
  }
  engine::Scene& scene() { return app.GetScene(); }
  // Looks up the pool of the scene on each call, so the fixture keeps no pointer to it.
  engine::NodePool& pool() { return engine::NodePool::Of(scene()); }

  engine::Node* templ = nullptr;
  engine::Node* stage = nullptr;
  int built = 0;
  std::vector<std::string> logs;
  int logId = 0;
};

TEST_F(NodePoolTest, PreloadedCopiesAreHandedOutAndTakenBackWithoutMakingMore) {
  pool().Preload(templ, 3);
  EXPECT_EQ(built, 3);
  EXPECT_EQ(pool().CountIdle(templ), 3);
  // Idle copies wait under a root named NodePool that is itself inactive, which keeps them out of
  // the frame.
  engine::Node* holder = scene().Find("NodePool");
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->ActiveSelf());

  std::vector<engine::Node*> out;
  for (int i = 0; i < 3; ++i) out.push_back(pool().Spawn(templ, stage));
  EXPECT_EQ(built, 3) << "no copy is made while idle ones remain";
  for (engine::Node* n : out) {
    EXPECT_EQ(n->Parent(), stage);
    EXPECT_TRUE(n->ActiveInHierarchy());
    EXPECT_EQ(pool().TemplateOf(n), templ);
  }
  engine::Node* fourth = pool().Spawn(templ, stage);
  EXPECT_EQ(built, 4) << "a copy is made when none is idle";
  EXPECT_EQ(pool().CountMade(templ), 4);

  for (engine::Node* n : out) pool().Despawn(n);
  pool().Despawn(fourth);
  pool().Despawn(fourth);  // twice is once
  // A copy that was taken back twice would count as idle twice and give 5 here.
  EXPECT_EQ(pool().CountIdle(templ), 4);
  for (engine::Node* n : out) {
    EXPECT_EQ(n->Parent(), holder);
    EXPECT_FALSE(n->ActiveSelf());
  }
  // Preload fills up to the given number of idle copies instead of adding that many, so asking for
  // 4 with 4 idle makes none.
  pool().Preload(templ, 4);
  EXPECT_EQ(built, 4) << "enough are idle already";
}

TEST_F(NodePoolTest, DespawnKillsTheCopysTweensAndKeepsItWhenItsParentGoes) {
  engine::Node* copy = pool().Spawn(templ, stage);
  ASSERT_NE(copy, nullptr);
  float value = 0;
  // The target is a component, not the node, so Despawn has to kill tweens aimed at a copy's
  // components as well.
  engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(copy->GetComponent<Marker>());
  Steps(2, 0.1f);
  const float before = value;
  EXPECT_GT(before, 0);
  engine::Weak<engine::Node> weak(copy);
  pool().Despawn(copy);
  // The tween lasts 1 s and has run for about 0.2 s. Another 0.5 s would still fall within it, so
  // a living tween would have changed the value.
  Steps(5, 0.1f);
  EXPECT_EQ(value, before) << "the tween died with the despawn";
  // Despawn has already moved the copy out of the stage, so it does not go down with it.
  stage->Destroy();
  Steps(1, 0.1f);
  EXPECT_TRUE(weak) << "an idle copy outlives what it was shown under";
  // Getting the same pointer back proves that the copy was reused.
  EXPECT_EQ(pool().Spawn(templ, scene().CreateRoot("Other")), copy);
}

TEST_F(NodePoolTest, ACopyDestroyedWithItsParentIsReplacedByANewOne) {
  engine::Node* copy = pool().Spawn(templ, stage);
  engine::Weak<engine::Node> weak(copy);
  // This copy is still in use under the stage, so it is destroyed along with it, and the pool must
  // not count it as idle afterwards.
  stage->Destroy();
  Steps(1, 0.1f);
  EXPECT_FALSE(weak);
  pool().Preload(templ, 1);
  EXPECT_EQ(pool().CountIdle(templ), 1);
  // One copy came from Spawn and one from Preload, which had no idle copy left to use.
  EXPECT_EQ(built, 2);
}

TEST_F(NodePoolTest, ForeignNodesAndUnknownTemplatesAreRefused) {
  engine::Node* stranger = stage->AddChild("Stranger");
  engine::Weak<engine::Node> weak(stranger);
  pool().Despawn(stranger);
  // Destruction waits for the end of the frame, so a step is needed before the weak reference
  // empties.
  Steps(1, 0.1f);
  EXPECT_FALSE(weak) << "a node that is not a copy is destroyed";
  EXPECT_EQ(logs.back(), "NodePool: Stranger did not come from a pool; it is destroyed instead");

  engine::Node* unknown = scene().CreateRoot("Unknown");
  // Without a builder there is nothing to make a copy with: Spawn logs the template's name and
  // returns null, which callers must expect.
  EXPECT_EQ(pool().Spawn(unknown, stage), nullptr);
  EXPECT_EQ(logs.back(), "NodePool: Unknown was not set up");
  EXPECT_EQ(&pool(), &engine::NodePool::Of(scene())) << "one pool per scene";
}

}  // namespace
