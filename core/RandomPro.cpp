/*
 * Seeds one generator per object and turns its draws into numbers, points and weighted picks, each
 * draw moving the object's sequence on.
 */
#include "core/RandomPro.h"

#include <chrono>
#include <random>

namespace ZEV {

namespace {
uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

RandomPro::RandomPro() : m_RNG(ClockSeed()) {}

RandomPro::RandomPro(uint64_t seed) : m_RNG(seed) {}

int RandomPro::RangeFromTo(int min, int max) {
  // Bounds in the wrong order give min without a draw, so the sequence doesn't advance.
  if (max < min) return min;
  // Drawn over 64 bits so that max + 1 cannot overflow.
  std::uniform_int_distribution<int64_t> dist(min, max);
  return static_cast<int>(dist(m_RNG.Engine()));
}

float RandomPro::Range(float min, float max) {
  return static_cast<float>(min + (static_cast<double>(max) - min) * m_RNG.NextDouble());
}

Vector3 RandomPro::InsideUnitSphere() {
  auto x = static_cast<float>(2.0 * m_RNG.NextDouble() - 1.0);
  auto y = static_cast<float>(2.0 * m_RNG.NextDouble() - 1.0);
  auto z = static_cast<float>(2.0 * m_RNG.NextDouble() - 1.0);
  return {x, y, z};
}

// Walks the running sum until it passes the target: weights {1, 3} and a draw of 0.5 give target
// 2, and the sums 1, 4 select index 1.
int RandomPro::WeightRandom(const std::vector<float>& listWeight) {
  float total = 0;
  for (float w : listWeight) total += w;
  const double target = total * m_RNG.NextDouble();
  float running = 0;
  for (size_t i = 0; i < listWeight.size(); ++i) {
    running += listWeight[i];
    if (running > target) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace ZEV
