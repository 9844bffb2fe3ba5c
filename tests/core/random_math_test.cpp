// Random choices, weighted and exclusion-based draws, rounding and the math helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/MathHelper.h"
#include "core/RandomHelper.h"
#include "core/RandomPro.h"
#include "core/RandomUtils.h"
#include "core_fixture.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Random.h"
#include "engine/ui/RectTransform.h"

namespace core_test {
namespace {

using ZEV::MathHelper;

// Repeats per check. The sets of seen values need enough draws to hit each value: with four
// equally likely indexes, the chance of missing a given one is 0.75 to the power 300, practically
// zero.
constexpr int DRAWS = 300;

class RandomMathTest : public CoreFixture {};

TEST_F(RandomMathTest, RoundCeilToIntTable) {
  struct Row {
    float in;
    int out;
  };
  // Positive halves go up (0.5 to 1, 2.5 to 3), while the negative halves listed go to the even
  // neighbour: -1.5 and -2.5 both give -2, and -3.5 gives -4. Plain std::round would fail these
  // rows, as it takes -2.5 to -3.
  const Row rows[] = {{2.5f, 3}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2},
                      {2.6f, 3}, {0.0f, 0}, {-0.4f, 0},  {0.5f, 1},   {-1.5f, -2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(MathHelper::RoundCeilToInt(r.in), r.out);
  }
  // The rounded value is raised to at least 1: 0.2 and -0.4 both round to 0 and come back as 1,
  // while 2.5 stays 3.
  EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(0.2f), 1);
  EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(-0.4f), 1);
  EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(2.5f), 3);
}

TEST_F(RandomMathTest, LerpFamilyAndEqualBounds) {
  EXPECT_FLOAT_EQ(MathHelper::Lerp(2, 4, 0.5f), 3);
  EXPECT_FLOAT_EQ(MathHelper::Lerp(2, 4, 2.0f), 6);  // not clamped
  EXPECT_FLOAT_EQ(MathHelper::InvLerp(2, 4, 3), 0.5f);
  // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200.
  EXPECT_FLOAT_EQ(MathHelper::Remap(0, 10, 100, 200, 5), 150);
  EXPECT_FLOAT_EQ(MathHelper::InvLerp(5, 5, 7), 0) << "equal bounds give 0, the lower bound's position";
  EXPECT_FLOAT_EQ(MathHelper::InvLerp(-3, -3, 9), 0);
  // With equal input bounds the position counts as 0, which maps to the lower output bound.
  EXPECT_FLOAT_EQ(MathHelper::Remap(5, 5, 100, 200, 7), 100);
  // Without the rule for equal bounds this would be 0/0, which is not a number.
  EXPECT_FALSE(std::isnan(MathHelper::InvLerp(5, 5, 5)));
  // The arguments are value, minimum, maximum. With crossed bounds such as 10 and 3 the maximum
  // wins.
  EXPECT_EQ(MathHelper::ClampInt(5, 10, 3), 3);
  EXPECT_EQ(MathHelper::ClampInt(-1, 0, 3), 0);
  EXPECT_EQ(MathHelper::ClampInt(2, 0, 3), 2);
  auto p = MathHelper::MultiplyVector({1, 2, 3}, {2, 3, 4});
  auto q = MathHelper::DivideVector({2, 6, 12}, {2, 3, 4});
  EXPECT_EQ(p, (ZEV::Vector3{2, 6, 12}));
  EXPECT_EQ(q, (ZEV::Vector3{1, 2, 3}));
}

TEST_F(RandomMathTest, WeightTables) {
  ZEV::RandomPro pro(7);
  const std::vector<float> lastOnly = {0, 0, 5};
  for (int i = 0; i < DRAWS; ++i) {
    // Entries of weight 0 can never be chosen, so index 2 comes out on each draw.
    EXPECT_EQ(pro.WeightRandom(lastOnly), 2);
    EXPECT_EQ(ZEV::RandomUtils::WeightRandom(lastOnly), 2);
  }
  // An empty table and one whose weights add up to 0 both answer index 0, so a caller with an
  // empty list must check before using the result as an index.
  EXPECT_EQ(pro.WeightRandom({}), 0);
  EXPECT_EQ(pro.WeightRandom({0, 0}), 0);
  EXPECT_EQ(ZEV::RandomUtils::WeightRandom({}), 0);

  std::map<std::string, float> dict = {{"a", 0}, {"b", 3}};
  // The map form returns the chosen key and weight as a pair.
  EXPECT_EQ(pro.WeightRandom(dict).first, "b");

  // Proportions: weights 1 and 3 give about a quarter and three quarters.
  int ones = 0;
  for (int i = 0; i < 4000; ++i) ones += pro.WeightRandom({1, 3}) == 1;
  // About 3000 of the 4000 draws should be 1. The margin of 0.05 allows 200 either way, against a
  // standard deviation of about 27.
  EXPECT_NEAR(ones / 4000.0, 0.75, 0.05);
}

TEST_F(RandomMathTest, RatioAndExclusionTables) {
  const std::vector<int> zeroThenOne = {0, 1};
  const std::vector<float> floats = {0.0f, 0.0f, 2.5f};
  std::set<int> seenFree;
  std::set<int> seenAny;
  const std::vector<int> used = {0, 2};
  for (int i = 0; i < DRAWS; ++i) {
    EXPECT_EQ(MathHelper::GetRandomIndexByRatioList(zeroThenOne, 2), 1);
    EXPECT_EQ(MathHelper::GetRandomIndexByRatioList(floats, 3), 2);
    // With no ratios given, any index below the count may come up.
    seenAny.insert(MathHelper::GetRandomIndexByRatioList(std::span<const int>{}, 4));
    // The list names the indexes already taken: without 0 and 2, the range 0 to 3 leaves 1 and 3.
    seenFree.insert(MathHelper::GetRandomIndexByList(used, 4));
  }
  EXPECT_EQ(seenAny, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(seenFree, (std::set<int>{1, 3}));

  const std::vector<int> all = {0, 1, 2};
  // When all indexes are taken the answer is -1 with a log line, so callers must test for it
  // before indexing.
  EXPECT_EQ(MathHelper::GetRandomIndexByList(all, 3), -1);
  EXPECT_TRUE(Logged("GetRandomIndexByList: no free index"));
}

TEST_F(RandomMathTest, RandomProRangesAndSampling) {
  ZEV::RandomPro pro(11);
  std::set<int> fromTo;
  for (int i = 0; i < DRAWS; ++i) {
    // RangeFromTo() includes its upper bound, while the integer Range() leaves it out: Range(3, 4)
    // can give nothing but 3.
    EXPECT_EQ(pro.RangeFromTo(3, 3), 3);
    EXPECT_EQ(pro.Range(3, 4), 3);
    fromTo.insert(pro.RangeFromTo(1, 3));
    float f = pro.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LT(f, 2.0f);
    ZEV::Vector3 v = pro.InsideUnitSphere();
    // The limits apply to each component separately, from -1 up to but not including 1. The length
    // of the vector is not checked.
    EXPECT_TRUE(v.x >= -1 && v.x < 1 && v.y >= -1 && v.y < 1 && v.z >= -1 && v.z < 1);
  }
  EXPECT_EQ(fromTo, (std::set<int>{1, 2, 3}));

  std::vector<int> list = {4, 5, 6};
  int taken = pro.SampleRemove(list);
  EXPECT_EQ(list.size(), 2u);
  // The values in the list are distinct, so a count of 0 proves that the returned element is the
  // one removed.
  EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
  int even = pro.SampleWhere<int>({1, 3, 4, 7}, [](const int& x) { return x % 2 == 0; });
  EXPECT_EQ(even, 4);
  // With no match the result is the default value of the type, so 0 cannot be told apart from a
  // real 0 in the list.
  EXPECT_EQ(pro.SampleWhere<int>({1, 3}, [](const int& x) { return x > 5; }), 0);

  std::vector<int> shuffled = {1, 2, 3, 4, 5, 6};
  pro.Shuffle(shuffled);
  std::vector<int> sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  // Sorting before comparing checks that nothing was lost or doubled, and leaves the shuffled
  // order itself unchecked.
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));

  ZEV::RandomPro a(99), b(99);
  // The draws alternate between the two objects, so they match only if each keeps its own
  // generator state.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST_F(RandomMathTest, EmptyListsLogAndGiveDefaults) {
  ZEV::RandomPro pro(1);
  std::vector<int> empty;
  EXPECT_EQ(pro.Sample(empty), 0);
  EXPECT_EQ(pro.SampleRemove(empty), 0);
  EXPECT_EQ(ZEV::RandomUtils::Sample(empty), 0);
  std::map<int, float> none;
  EXPECT_EQ(pro.WeightRandom(none).first, 0);
  // The four draws from empty containers above must each leave at least one line on average; a
  // larger number of lines is accepted.
  EXPECT_GE(logs.size(), 4u);
}

TEST_F(RandomMathTest, SeededDrawsRepeat) {
  EXPECT_EQ(ZEV::RandomHelper::RangeWithSeed(5, 0, 1000), ZEV::RandomHelper::RangeWithSeed(5, 0, 1000));
  const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int first = ZEV::RandomUtils::SampleWithSeed(list, 42);
  std::vector<int> s1 = list;
  ZEV::RandomUtils::Shuffle(s1);
  // Drawing with seed 42 again sets the shared generator back to the point it had before the first
  // shuffle. That is what makes s1 and s2 come out equal.
  EXPECT_EQ(ZEV::RandomUtils::SampleWithSeed(list, 42), first);
  std::vector<int> s2 = list;
  ZEV::RandomUtils::Shuffle(s2);
  EXPECT_EQ(s1, s2);  // shuffles continue from the seeded generator

  // The seed set through MathHelper also governs RandomHelper::Range(), so the two share one
  // generator.
  MathHelper::SetRandomSeed(3);
  int x = ZEV::RandomHelper::Range(0, 1000);
  MathHelper::SetRandomSeed(3);
  EXPECT_EQ(ZEV::RandomHelper::Range(0, 1000), x);

  // The second triple is the full size around the centre, so 2, 4, 6 allows 1, 2 and 3 to either
  // side.
  ZEV::Bounds box{{0, 0, 0}, {2, 4, 6}};
  for (int i = 0; i < DRAWS; ++i) {
    ZEV::Vector3 p = ZEV::RandomHelper::RandomPointInBounds(box);
    EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= -2 && p.y <= 2 && p.z >= -3 && p.z <= 3);
  }
}

}  // namespace
}  // namespace core_test

namespace {

// The engine has no physics colliders; a RectTransform's rectangle stands in for the box.
TEST(RandomHelperArea, PointsFallInsideTheAreaInWorldSpace) {
  // This is a plain TEST without a fixture, so it makes its own App to have a scene.
  engine::App app;
  engine::Node* node = app.GetScene().CreateRoot("Area");
  auto* rect = node->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({200, 100});
  // The node has no parent, so its local position is also its world position. A 200x100 rectangle
  // centred there covers x from 900 to 1100 and y from 450 to 550.
  rect->SetLocalPosition({1000, 500});
  for (int i = 0; i < 200; ++i) {
    const ZEV::Vector3 p = ZEV::RandomHelper::GetRandomPointInsideCollider(*rect);
    EXPECT_GE(p.x, 900.0f);
    EXPECT_LE(p.x, 1100.0f);
    EXPECT_GE(p.y, 450.0f);
    EXPECT_LE(p.y, 550.0f);
    EXPECT_EQ(p.z, 0.0f);
  }
}

}  // namespace
