#pragma once
// Random choices from a generator of the object's own (clock-seeded, or seeded for a repeatable
// sequence). Main thread only; the scratch list of SampleWhere is reused across calls.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Vector3.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace ZEV {

class RandomPro {
public:
  RandomPro();
  explicit RandomPro(uint64_t seed);

  bool BinaryChoice() { return Range(0, 2) == 1; }
  // [min, max], maximum included.
  int RangeFromTo(int min, int max);
  // [min, max), maximum excluded; min when max <= min.
  int Range(int min, int max) { return m_RNG.Range(min, max); }
  // min + (max - min) * u, u uniform in [0, 1).
  float Range(float min, float max);
  // A point of the cube [-1, 1)^3 (x, y, z drawn in that order).
  Vector3 InsideUnitSphere();

  // A random element; an empty list logs and gives a default value.
  template <typename T>
  T Sample(const std::vector<T>& list) {
    if (list.empty()) return EmptyList<T>("Sample");
    return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
  }
  // Removes a random element and returns it; an empty list logs and gives a default value.
  template <typename T>
  T SampleRemove(std::vector<T>& list) {
    if (list.empty()) return EmptyList<T>("SampleRemove");
    auto index = static_cast<size_t>(Range(0, static_cast<int>(list.size())));
    T value = std::move(list[index]);
    list.erase(list.begin() + static_cast<long>(index));
    return value;
  }
  // In place; every order equally likely.
  template <typename T>
  void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1; --n) {
      auto k = static_cast<size_t>(Range(0, static_cast<int>(n)));
      std::swap(list[k], list[n - 1]);
    }
  }

  // An index drawn in proportion to its weight; 0 when none qualifies (empty list, all weights 0).
  int WeightRandom(const std::vector<float>& listWeight);
  // The (key, weight) entry drawn over the weights in the container's order. An empty container
  // logs and gives a default entry.
  template <typename Map>
  auto WeightRandom(const Map& dictWeight) {
    using Entry = std::pair<typename Map::key_type, float>;
    std::vector<float> weights;
    weights.reserve(dictWeight.size());
    for (const auto& [key, weight] : dictWeight) weights.push_back(weight);
    if (weights.empty()) return EmptyList<Entry>("WeightRandom");
    int index = WeightRandom(weights);
    auto it = dictWeight.begin();
    std::advance(it, index);
    return Entry(it->first, it->second);
  }

  // A uniformly random element among those that pass; a default value when none does.
  template <typename T>
  T SampleWhere(const std::vector<T>& list, const std::function<bool(const T&)>& filter) {
    m_ListIndex.clear();
    if (list.empty()) return T{};
    for (int i = 0; i < static_cast<int>(list.size()); ++i) m_ListIndex.push_back(i);
    Shuffle(m_ListIndex);
    for (int index : m_ListIndex)
      if (filter(list[static_cast<size_t>(index)])) return list[static_cast<size_t>(index)];
    return T{};
  }

private:
  template <typename T>
  static T EmptyList(const char* operation) {
    engine::Log::Error(std::string("RandomPro.") + operation + ": empty list");
    return T{};
  }

  engine::Rng m_RNG;
  std::vector<int> m_ListIndex;
};

}  // namespace ZEV
