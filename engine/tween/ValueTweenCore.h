#pragma once
// A tween of one value of type T (float, or any vector type with +, - and * float) from where it
// is when the tween starts to an end value, through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <typename T>
class ValueTweenCore : public TweenCore {
public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTweenCore(Getter getter, Setter setter, T end, double duration)
      : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end), m_Duration(duration) {}

  double CycleDuration() const override { return m_Duration; }

  void RenderCycle(double t, double /*prev*/, PlayDirection dir, bool /*jump*/) override {
    if (!m_Setter) return;
    if (!m_Captured) {
      m_Start = m_Getter ? m_Getter() : m_End;
      m_Captured = true;
    }
    float ratio = 0;
    if (m_Duration > EPSILON)
      ratio = static_cast<float>(t / m_Duration);
    else
      ratio = dir == PlayDirection::Forward ? 1.0f : 0.0f;
    const float eased = EaseValue(ease, ratio);
    m_Setter(m_Start + (m_End - m_Start) * eased);
  }

  // Sets the start value now instead of reading it when the tween starts.
  void SetStart(const T& start) {
    m_Start = start;
    m_Captured = true;
  }

private:
  Getter m_Getter;
  Setter m_Setter;
  T m_Start{};
  T m_End;
  double m_Duration;
  bool m_Captured = false;
};

}  // namespace engine
