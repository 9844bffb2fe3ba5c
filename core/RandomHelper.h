#pragma once
// Thin calls on the engine's shared generator (integer ranges exclude the maximum, float ranges
// include it).
#include <cstdint>

#include "core/Bounds.h"
#include "core/Vector3.h"

namespace engine::ui {
class RectTransform;
}

namespace ZEV {

class RandomHelper {
public:
  static int Range(int min, int max);
  static float Range(float min, float max);
  // [min, max) from a new generator seeded with seed: the same seed always gives the same result.
  static int RangeWithSeed(uint64_t seed, int min, int max);
  // x, y, z (in that order) between the box's minimum and maximum on that axis.
  static Vector3 RandomPointInBounds(const Bounds& bounds);
  // A point inside the area: its rectangle's centre plus offsets (x, y, then z, in that order)
  // of up to half its size, given in world (canvas) space. The engine has no physics colliders;
  // a RectTransform's rectangle is the box that stands in for one (depth 0, so z is always 0).
  static Vector3 GetRandomPointInsideCollider(const engine::ui::RectTransform& area);
};

}  // namespace ZEV
