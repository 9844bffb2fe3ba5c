// The currency fly effect: how many icons fly, when the last one lands, which icons each play
// gives back, and that the pool made every icon in advance.
#include <gtest/gtest.h>

#include "engine/kernel/NodePool.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/UIFlyEffect.h"
#include "home_fixture.h"

namespace home_test {
namespace {

// Plays flights of pooled icons between two fixed points and checks them through the pool's
// counters, the list of icons in the air and the completion callback. Build has to come before the
// first Play, because starting the scene is what fills the pool with its 25 icons. The template
// node is the key under which the pool counts them.
class FlyEffectTest : public HomeFixture {
protected:
  void SetUp() override {
    HomeFixture::SetUp();
    fly = ZEV::UIFlyEffect::Create(root);
    fly->SetEffectSprite(config->economyDataConfig->spr_currencyCoin);
    Build();
  }
  engine::NodePool& Pool() { return engine::NodePool::Of(Scene()); }
  engine::Node* Template() { return fly->Template()->GetNode(); }
  // Steps until done() or `seconds`; the seconds it took.
  float TimeUntil(const std::function<bool()>& done, float seconds) {
    float t = 0;
    while (t < seconds && !done()) {
      app->Step(FRAME);
      t += FRAME;
    }
    return t;
  }

  ZEV::UIFlyEffect* fly = nullptr;
  const engine::Vec2 from{540, 960};
  const engine::Vec2 to{900, 1700};
};

TEST_F(FlyEffectTest, TheIconsAreMadeAtStartAndEveryPlayReusesThem) {
  EXPECT_EQ(Pool().CountMade(Template()), 25);
  EXPECT_EQ(Pool().CountIdle(Template()), 25);
  // 40 is more than the pool holds and must not make new icons. The 2 s outlast the longest play,
  // 25 * 0.02 + 0.9 = 1.4 s.
  for (int number : {1, 10, 40, 25}) {
    fly->Play(number, 0.4f, 0.02f, from, to);
    Run(2);
  }
  EXPECT_EQ(Pool().CountMade(Template()), 25) << "no icon was made after the preload";
  EXPECT_EQ(Pool().CountIdle(Template()), 25) << "every icon went back";
}

// The stagger counts the icons that fly, not the number asked for: 40 are cut to 25, so the last
// lands at 25 * 0.02 + 0.9 = 1.4 s and not at 1.7 s.
TEST_F(FlyEffectTest, HowManyFlyAndWhenTheLastLands) {
  struct Case {
    int number;
    size_t flying;
    float ends;  // seconds: number x stagger + 0.5 scatter + 0.4 jump
  };
  const Case cases[] = {{1, 1, 0.02f + 0.9f}, {10, 10, 0.2f + 0.9f}, {40, 25, 0.5f + 0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    int completions = 0;
    fly->Play(c.number, 0.4f, 0.02f, from, to, [&] { ++completions; });
    EXPECT_EQ(fly->CountFlying(), c.flying);
    for (const auto& icon : fly->m_Effects) EXPECT_EQ(icon->GetSprite(), config->economyDataConfig->spr_currencyCoin);
    const float took = TimeUntil([&] { return completions > 0; }, 3);
    EXPECT_NEAR(took, c.ends, FRAME + 0.001f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fly->CountFlying(), 0u);
  }
}

// A play without icons never calls its completion, so a caller must not wait for it.
TEST_F(FlyEffectTest, NothingFliesForNoIcons) {
  int completions = 0;
  for (int number : {0, -3}) fly->Play(number, 0.4f, 0.02f, from, to, [&] { ++completions; });
  EXPECT_EQ(fly->CountFlying(), 0u);
  Run(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(FlyEffectTest, TheLastIconToSetOffLandsOnTheTarget) {
  engine::ui::Image* first = nullptr;
  fly->Play(3, 0.4f, 0.1f, from, to, [&] {
    // The icons are looked at inside the completion because m_Effects still holds them there; once
    // the play is over they have gone back to the pool.
    first = fly->m_Effects.empty() ? nullptr : fly->m_Effects.front().Get();
    ASSERT_NE(first, nullptr);
    const engine::Vec2 at = first->GetRectTransform()->WorldPosition();
    EXPECT_NEAR(at.x, to.x, 0.01f);
    EXPECT_NEAR(at.y, to.y, 0.01f);
  });
  Run(2);
  EXPECT_NE(first, nullptr) << "the completion ran";
}

// A new sprite reaches the template and later plays only. Two plays of 10 fit into the 25 icons,
// and the older play's icons come first in the list.
TEST_F(FlyEffectTest, IconsInTheAirKeepTheirPlaysPicture) {
  const auto coin = config->economyDataConfig->spr_currencyCoin;
  const auto energy = config->economyDataConfig->spr_currencyEnergy;
  fly->SetEffectSprite(coin);
  fly->Play(10, 0.4f, 0.02f, from, to);
  fly->SetEffectSprite(energy);
  fly->Play(10, 0.4f, 0.02f, from, to);
  ASSERT_EQ(fly->m_Effects.size(), 20u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(fly->m_Effects[i]->GetSprite(), i < 10 ? coin : energy) << i;
  EXPECT_EQ(fly->Template()->GetSprite(), energy);
}

// The first play ends at 10 * 0.02 + 0.9 = 1.1 s and the second, begun at 0.5 s, at 1.6 s. When
// the first completes, 10 of the 25 icons are still flying, which leaves 15 idle.
TEST_F(FlyEffectTest, OverlappingPlaysGiveBackOnlyTheirOwnIcons) {
  int firstDone = 0, secondDone = 0;
  fly->Play(10, 0.4f, 0.02f, from, to, [&] { ++firstDone; });
  Run(0.5f);
  fly->Play(10, 0.4f, 0.02f, from, to, [&] { ++secondDone; });
  EXPECT_EQ(fly->CountFlying(), 20u);
  TimeUntil([&] { return firstDone > 0; }, 2);
  EXPECT_EQ(fly->CountFlying(), 10u) << "the newer play's icons are still in the air";
  // The older icons have left the list, so the front one now belongs to the newer play, about 0.6
  // s into its flight.
  const engine::Vec2 before = fly->m_Effects.front()->GetRectTransform()->WorldPosition();
  app->Step(FRAME);
  const engine::Vec2 after = fly->m_Effects.front()->GetRectTransform()->WorldPosition();
  EXPECT_NE(before, after) << "and still moving";
  EXPECT_EQ(Pool().CountIdle(Template()), 15);
  Run(1);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(Pool().CountIdle(Template()), 25);
}

}  // namespace
}  // namespace home_test
