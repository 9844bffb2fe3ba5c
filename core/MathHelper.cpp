/*
 * Interpolation, clamping, rounding and random index draws. The ratio draws without a source
 * argument forward to the header's template with the engine's shared generator, and the free-index
 * draw uses the same engine generator, so SetRandomSeed governs them.
 */
#include "core/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace ZEV {

float MathHelper::InvLerp(float from, float to, float value) {
  if (to == from) return 0;  // equal bounds: the position of the lower bound, never NaN
  return (value - from) / (to - from);
}

float MathHelper::Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value) {
  if (origTo == origFrom) return targetFrom;
  float t = (value - origFrom) / (origTo - origFrom);
  // Remap(0, 10, 100, 200, 2.5) gives t = 0.25, so 75 + 50 = 125.
  return (1 - t) * targetFrom + t * targetTo;
}

int MathHelper::ClampInt(int value, int min, int max) {
  if (value < min) value = min;
  if (value > max) value = max;
  return value;
}

void MathHelper::SetRandomSeed(uint64_t seed) { engine::Random::InitState(seed); }

int MathHelper::GetRandomIndexByRatioList(std::span<const int> ratio, int itemLength) {
  return GetRandomIndexByRatioList(ratio, itemLength, engine::Random::Shared());
}

int MathHelper::GetRandomIndexByRatioList(std::span<const float> ratio, int itemLength) {
  return GetRandomIndexByRatioList(ratio, itemLength, engine::Random::Shared());
}

int MathHelper::GetRandomIndexByList(std::span<const int> listUsed, int itemCount) {
  // The list is shared between calls, so leftovers of the previous draw must go first.
  listTemp.clear();
  for (int i = 0; i < itemCount; ++i)
    if (std::find(listUsed.begin(), listUsed.end(), i) == listUsed.end()) listTemp.push_back(i);
  if (listTemp.empty()) {
    engine::Log::Error("GetRandomIndexByList: no free index");
    return -1;
  }
  // The upper bound is exclusive, so the list's size never comes out as an index.
  return listTemp[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listTemp.size())))];
}

int MathHelper::RoundCeilToInt(float f) {
  const float t = std::trunc(f);
  // 0.5 truncates to 0 with a remainder of exactly 0.5 and gives 1, where nearbyint alone would
  // give 0. A negative half leaves -0.5 and falls through.
  if (f - t == 0.5f) return static_cast<int>(t) + 1;
  return static_cast<int>(std::nearbyint(f));
}

int MathHelper::RoundCeilToIntGreaterZero(float f) {
  int rounded = RoundCeilToInt(f);
  // Only 0 is replaced: 0.3 gives 1, but -3 stays -3.
  return rounded == 0 ? 1 : rounded;
}

}  // namespace ZEV
