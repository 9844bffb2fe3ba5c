/*
 * Draws integers and floats from a Mersenne Twister, per object or shared.
 */
#include "engine/kernel/Random.h"

namespace engine {

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(m_Engine);
}

float Rng::Range(float min, float max) {
  // Negated so that a NaN bound also returns min.
  if (!(max > min)) return min;
  // Inclusive of max: draw on a closed grid of 2^24 steps.
  constexpr uint32_t STEPS = 1u << 24;
  std::uniform_int_distribution<uint32_t> dist(0, STEPS);
  float t = static_cast<float>(dist(m_Engine)) / static_cast<float>(STEPS);
  return min + (max - min) * t;
}

double Rng::NextDouble() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  return dist(m_Engine);
}

Rng& Random::Shared() {
  static Rng s_Shared;
  return s_Shared;
}

}  // namespace engine
