/*
 * Stateless curves that clamp progress first and then compute a ratio or an offset factor from it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float BACK_S = 1.70158f;
}

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InBack:
      return t * t * ((BACK_S + 1.0f) * t - BACK_S);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // Here u runs from -1 to 0; at the start the bracket is -2.70158 + 1.70158 = -1, which the
      // final 1 cancels to 0.
      return u * u * ((BACK_S + 1.0f) * u + BACK_S) + 1.0f;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuint: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u * u * u;
    }
    case Ease::OutExpo:
      // The power still leaves about 0.001 at t = 1, so the end is set exactly.
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
  }
  return t;
}

float PunchValue(float t, int vibrato, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t >= 1.0f) return 0.0f;
  const int swings = std::max(1, vibrato);
  // Each swing is half a sine wave, with alternating sign. For vibrato 4 and elasticity 0.5, t =
  // 0.125 gives 0.875 and t = 0.375 gives -0.625 * 0.5 = -0.3125.
  const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t);
  const float decay = 1.0f - t;
  // A swing back past the origin is scaled by the elasticity; forward swings keep full size.
  const float scale = wave < 0.0f ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
  return wave * decay * scale;
}

float JumpValue(float t, int jumps) {
  t = std::clamp(t, 0.0f, 1.0f);
  const int n = std::max(1, jumps);
  return std::fabs(std::sin(std::numbers::pi_v<float> * static_cast<float>(n) * t));
}

}  // namespace engine
