#pragma once
// Thin calls on the engine's shared generator (integer ranges exclude the maximum, float ranges
// include it).
#include <cstdint>

#include "core/Bounds.h"
#include "core/Vector3.h"

namespace ZEV {

class RandomHelper {
public:
  static int Range(int min, int max);
  static float Range(float min, float max);
  // [min, max) from a new generator seeded with seed: the same seed always gives the same result.
  static int RangeWithSeed(uint64_t seed, int min, int max);
  // x, y, z (in that order) between the box's minimum and maximum on that axis.
  static Vector3 RandomPointInBounds(const Bounds& bounds);
};

}  // namespace ZEV
