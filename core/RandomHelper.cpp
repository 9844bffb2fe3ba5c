/*
 * Forwards range draws to the engine's generator and builds points from three such draws; only the
 * seeded variant makes a generator of its own, so it leaves the shared sequence untouched.
 */
#include "core/RandomHelper.h"

#include "engine/kernel/Random.h"
#include "engine/ui/RectTransform.h"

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

Vector3 RandomHelper::GetRandomPointInsideCollider(const engine::ui::RectTransform& area) {
  const engine::Rect rect = area.GetRect();
  // The offsets are measured from the rectangle's centre, so its pivot doesn't matter: x = 0 and
  // width 100 give a centre of 50 and a local x from 0 to 100.
  const float halfW = rect.width / 2, halfH = rect.height / 2, halfD = 0;
  const float x = engine::Random::Range(-halfW, halfW);
  const float y = engine::Random::Range(-halfH, halfH);
  const float z = engine::Random::Range(-halfD, halfD);
  const engine::Vec2 world = area.TransformPoint({rect.x + halfW + x, rect.y + halfH + y});
  return {world.x, world.y, z};
}

}  // namespace ZEV
