#pragma once
// A timed call: a tween with nothing to animate, whose completion (or each cycle, when it
// repeats) is the call.
#include "engine/tween/TweenCore.h"

namespace engine {

class CallCore : public TweenCore {
public:
  explicit CallCore(double seconds) : m_Seconds(seconds > 0 ? seconds : 0) {
    timer = true;
    ease = Ease::Linear;
  }
  double CycleDuration() const override { return m_Seconds; }
  void RenderCycle(double, double, PlayDirection, bool) override {}

private:
  double m_Seconds;
};

}  // namespace engine
