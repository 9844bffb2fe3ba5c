#pragma once
// A jump: the value moves from where it started to `end` (eased), lifted along `up` in `jumps`
// arcs that land at the end.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <typename T>
class JumpTweenCore : public TweenCore {
public:
  JumpTweenCore(std::function<T()> getter, std::function<void(const T&)> setter, T end, T up,
                int jumps, double duration)
      : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end), m_Up(up),
        m_Jumps(jumps), m_Duration(duration) {}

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
    const T ground = m_Start + (m_End - m_Start) * EaseValue(ease, ratio);
    m_Setter(ground + m_Up * JumpValue(ratio, m_Jumps));
  }

private:
  std::function<T()> m_Getter;
  std::function<void(const T&)> m_Setter;
  T m_Start{};
  T m_End;
  T m_Up;
  int m_Jumps;
  double m_Duration;
  bool m_Captured = false;
};

}  // namespace engine
