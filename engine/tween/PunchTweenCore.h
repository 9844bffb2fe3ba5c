/*
 * Adds a decaying offset to a start value and passes the sum to the setter. The start is read at
 * the first render and kept, so repeated cycles swing around the same point instead of drifting.
 */
#pragma once
// A punch: the value swings away from where it started by up to `punch` and settles back there.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <typename T>
class PunchTweenCore : public TweenCore {
public:
  PunchTweenCore(std::function<T()> getter, std::function<void(const T&)> setter, T punch,
                 double duration, int vibrato, float elasticity)
      : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Punch(punch),
        m_Duration(duration), m_Vibrato(vibrato), m_Elasticity(elasticity) {
    // The ease bends time before the punch curve sees it; linear leaves the swings evenly spaced.
    ease = Ease::Linear;
  }

  double CycleDuration() const override { return m_Duration; }

  void RenderCycle(double t, double /*prev*/, PlayDirection /*dir*/, bool /*jump*/) override {
    if (!m_Setter) return;
    if (!m_Captured) {
      m_Start = m_Getter ? m_Getter() : T{};
      m_Captured = true;
    }
    // A zero-length punch counts as finished: ratio 1 makes the offset 0, so the setter gets the
    // start value, and nothing is divided by zero.
    const float ratio = m_Duration > EPSILON ? static_cast<float>(t / m_Duration) : 1.0f;
    m_Setter(m_Start + m_Punch * PunchValue(EaseValue(ease, ratio), m_Vibrato, m_Elasticity));
  }

private:
  std::function<T()> m_Getter;
  std::function<void(const T&)> m_Setter;
  T m_Start{};
  T m_Punch;
  double m_Duration;
  int m_Vibrato;
  float m_Elasticity;
  bool m_Captured = false;
};

}  // namespace engine
