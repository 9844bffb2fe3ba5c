#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"
#include "support/CaseName.h"

using engine::Ease;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseAt : public ::testing::TestWithParam<EaseCase> {};

std::string EaseName(Ease ease) {
  static const char* const NAMES[] = {"Linear",  "InQuad",  "OutQuad",  "InOutQuad", "InBack",
                                      "OutBack", "InQuart", "OutQuint", "OutExpo"};
  return NAMES[static_cast<int>(ease)];
}

TEST_P(EaseAt, GivesTheCurveValue) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseAt,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::InQuad, 0.3f, 0.09f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.5f, 0.5f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      // s = 1.70158: t^2 ((s + 1) t - s)
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::OutExpo, 0.1f, 0.5f}),
    [](const auto& info) {
      return sorrel_test::CaseName(EaseName(info.param.ease) + "_at_" + std::to_string(info.param.t).substr(0, 4));
    });

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                 Ease::InQuart, Ease::OutQuint, Ease::OutExpo}) {
    EXPECT_NEAR(engine::EaseValue(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(engine::EaseValue(e, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::EaseValue(e, 2.0f), 1.0f);  // progress is clamped
  }
}

TEST(Ease, PunchSettlesAndJumpLands) {
  EXPECT_FLOAT_EQ(engine::PunchValue(0.0f, 10, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(engine::PunchValue(1.0f, 10, 1.0f), 0.0f);
  EXPECT_GT(engine::PunchValue(0.05f, 10, 1.0f), 0.5f);   // first swing goes the punch's way
  EXPECT_FLOAT_EQ(engine::PunchValue(0.15f, 10, 0.0f), 0.0f);  // no swing back without elasticity
  EXPECT_NEAR(engine::JumpValue(0.25f, 2), 1.0f, 1e-6f);
  EXPECT_NEAR(engine::JumpValue(0.5f, 2), 0.0f, 1e-6f);
  EXPECT_NEAR(engine::JumpValue(1.0f, 2), 0.0f, 1e-6f);
}

}  // namespace
