#pragma once
// A frame loop with the tween system plugged in, stepped by hand.
#include <gtest/gtest.h>

#include "engine/kernel/App.h"
#include "engine/kernel/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
  void Steps(int count, float dt) {
    for (int i = 0; i < count; ++i) app.Step(dt);
  }
  // A linear float tween of `value` to `end`.
  engine::Tween Linear(float& value, float end, float duration) {
    return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(engine::Ease::Linear);
  }

  engine::App app;
  engine::TweenSystem tweens{app};
};

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

}  // namespace tweentest
