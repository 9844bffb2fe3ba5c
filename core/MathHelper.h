#pragma once
// Small arithmetic and index draws. Main thread only (GetRandomIndexByList reuses a shared scratch
// list).
#include <cstdint>
#include <span>
#include <vector>

#include "core/Vector3.h"

namespace ZEV {

class MathHelper {
public:
  // (1 - rel) * from + rel * to; not clamped.
  static float Lerp(float from, float to, float rel) { return (1 - rel) * from + rel * to; }
  // (value - from) / (to - from); not clamped. Equal bounds give 0, the lower bound's position.
  static float InvLerp(float from, float to, float value);
  // value moved from the original range to the target range; not clamped. Equal original bounds
  // give targetFrom.
  static float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value);
  // Raised to min, then lowered to max (when min > max the result is max).
  static int ClampInt(int value, int min, int max);
  static Vector3 DivideVector(const Vector3& a, const Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
  }
  static Vector3 MultiplyVector(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // Seeds the engine's shared generator.
  static void SetRandomSeed(uint64_t seed);

  // An index drawn by positive ratios; with no ratios (or none positive) any index of
  // [0, itemLength).
  static int GetRandomIndexByRatioList(std::span<const int> ratio, int itemLength);
  static int GetRandomIndexByRatioList(std::span<const float> ratio, int itemLength);
  // The same draw on another source of numbers: anything with Range(int, int) of [min, max) and
  // Range(float, float) of [min, max].
  template <typename R, typename Source>
  static int GetRandomIndexByRatioList(std::span<const R> ratio, int itemLength, Source& random) {
    if (ratio.empty()) return random.Range(0, itemLength);
    float total = 0;
    for (R r : ratio) total += static_cast<float>(r);
    const float target = random.Range(0.0f, total);
    float running = 0;
    for (size_t i = 0; i < ratio.size(); ++i) {
      if (ratio[i] <= 0) continue;
      running += static_cast<float>(ratio[i]);
      if (target <= running) return static_cast<int>(i);
    }
    return random.Range(0, itemLength);
  }
  // A random index of [0, itemCount) that listUsed does not hold; -1 (logged) when none is free.
  static int GetRandomIndexByList(std::span<const int> listUsed, int itemCount);

  // A positive half rounds up (2.5 -> 3); anything else to the nearest integer, halves to even
  // (-2.5 -> -2, -3.5 -> -4).
  static int RoundCeilToInt(float f);
  // RoundCeilToInt, with 0 turned into 1.
  static int RoundCeilToIntGreaterZero(float f);

private:
  static inline std::vector<int> listTemp;
};

}  // namespace ZEV
