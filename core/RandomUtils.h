#pragma once
// Random choices on lists: Sample and WeightRandom use the engine's shared generator; Shuffle and
// SampleWithSeed use one shared generator of their own (clock-seeded; SampleWithSeed reseeds it).
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace ZEV {

class RandomUtils {
public:
  // A random element (engine generator); an empty list logs and gives a default value.
  template <typename T>
  static T Sample(const std::vector<T>& list) {
    if (list.empty()) return EmptyList<T>("Sample");
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  // Reseeds the shared generator, then draws an element from it; later shuffles continue from it.
  template <typename T>
  static T SampleWithSeed(const std::vector<T>& list, uint64_t seed) {
    rng() = engine::Rng(seed);
    if (list.empty()) return EmptyList<T>("SampleWithSeed");
    return list[static_cast<size_t>(rng().Range(0, static_cast<int>(list.size())))];
  }

  // Index drawn in proportion to its weight with a target in [0, total] (engine generator); 0 when
  // none qualifies.
  static int WeightRandom(const std::vector<float>& listWeight);

  // In place, with the shared generator; every order equally likely.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1; --n) {
      auto k = static_cast<size_t>(rng().Range(0, static_cast<int>(n)));
      std::swap(list[k], list[n - 1]);
    }
  }

  static engine::Rng& rng();

private:
  template <typename T>
  static T EmptyList(const char* operation) {
    engine::Log::Error(std::string("RandomUtils.") + operation + ": empty list");
    return T{};
  }
};

}  // namespace ZEV
