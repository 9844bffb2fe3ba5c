/*
 * Holds the one generator that Shuffle and SampleWithSeed share, and the weighted pick, which
 * draws from the engine's instead.
 */
#include "core/RandomUtils.h"

#include <chrono>

namespace ZEV {

engine::Rng& RandomUtils::rng() {
  static engine::Rng s_Rng(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return s_Rng;
}

int RandomUtils::WeightRandom(const std::vector<float>& listWeight) {
  float total = 0;
  for (float w : listWeight) total += w;
  const float target = engine::Random::Range(0.0f, total);
  float running = 0;
  for (size_t i = 0; i < listWeight.size(); ++i) {
    running += listWeight[i];
    // Strictly greater, so a leading weight of 0 isn't picked at target 0.
    if (running > target) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace ZEV
