#include "core/RandomHelper.h"

#include "engine/kernel/Random.h"

namespace ZEV {

int RandomHelper::Range(int min, int max) { return engine::Random::Range(min, max); }

float RandomHelper::Range(float min, float max) { return engine::Random::Range(min, max); }

int RandomHelper::RangeWithSeed(uint64_t seed, int min, int max) {
  engine::Rng seeded(seed);
  return seeded.Range(min, max);
}

Vector3 RandomHelper::RandomPointInBounds(const Bounds& bounds) {
  Vector3 lo = bounds.Min();
  Vector3 hi = bounds.Max();
  float x = engine::Random::Range(lo.x, hi.x);
  float y = engine::Random::Range(lo.y, hi.y);
  float z = engine::Random::Range(lo.z, hi.z);
  return {x, y, z};
}

}  // namespace ZEV
