#pragma once
// Where the A/B draws take their numbers: the engine's shared generator, unless a test scripts
// exact values by overriding these.
#include "engine/kernel/Random.h"

namespace ZEV {

class ABTestRandom {
public:
  virtual ~ABTestRandom() = default;
  // An integer of [min, max).
  virtual int Range(int min, int max) { return engine::Random::Range(min, max); }
  // A float of [min, max], both ends included.
  virtual float Range(float min, float max) { return engine::Random::Range(min, max); }
};

}  // namespace ZEV
