#pragma once
// List queries that walk by index in order and reuse the caller's result containers (cleared
// first), so a repeated query allocates nothing. Operations that need an element (First, Last,
// Min, Max) log and give a default value on an empty list.
#include <string>
#include <utility>
#include <vector>

#include "engine/kernel/Log.h"

namespace ZEV::Linq {

class LinqHelper {
public:
  template <typename T, typename F>
  static void Foreach(const std::vector<T>& items, F&& action) {
    for (size_t i = 0; i < items.size(); ++i) action(items[i]);
  }

  template <typename T, typename F>
  static std::vector<T>& Where(const std::vector<T>& items, std::vector<T>& results, F&& func) {
    results.clear();
    for (size_t i = 0; i < items.size(); ++i)
      if (func(items[i])) results.push_back(items[i]);
    return results;
  }
  template <typename T, typename F>
  static std::vector<T> Where(const std::vector<T>& items, F&& func) {
    std::vector<T> results;
    Where(items, results, func);
    return results;
  }

  template <typename T, typename A, typename F>
  static A Aggregate(const std::vector<T>& items, A seed, F&& accumulator) {
    for (size_t i = 0; i < items.size(); ++i) seed = accumulator(std::move(seed), items[i]);
    return seed;
  }

  template <typename T, typename F>
  static bool All(const std::vector<T>& items, F&& func) {
    for (size_t i = 0; i < items.size(); ++i)
      if (!func(items[i])) return false;
    return true;
  }
  template <typename T, typename F>
  static bool Any(const std::vector<T>& items, F&& func) {
    for (size_t i = 0; i < items.size(); ++i)
      if (func(items[i])) return true;
    return false;
  }

  // First passing index; -1 when none.
  template <typename T, typename F>
  static int FindIndex(const std::vector<T>& items, F&& func) {
    for (size_t i = 0; i < items.size(); ++i)
      if (func(items[i])) return static_cast<int>(i);
    return -1;
  }
  // First passing item; a default value when none.
  template <typename T, typename F>
  static T Find(const std::vector<T>& items, F&& func) {
    for (size_t i = 0; i < items.size(); ++i)
      if (func(items[i])) return items[i];
    return T{};
  }

  // The smallest or largest key (float or integer, as the key function returns), starting from
  // the first item's key.
  template <typename T, typename F>
  static auto Min(const std::vector<T>& items, F&& func) {
    using K = decltype(func(items[0]));
    if (items.empty()) return Empty<K>("Min");
    K best = func(items[0]);
    for (size_t i = 1; i < items.size(); ++i)
      if (K k = func(items[i]); k < best) best = k;
    return best;
  }
  template <typename T, typename F>
  static auto Max(const std::vector<T>& items, F&& func) {
    using K = decltype(func(items[0]));
    if (items.empty()) return Empty<K>("Max");
    K best = func(items[0]);
    for (size_t i = 1; i < items.size(); ++i)
      if (K k = func(items[i]); k > best) best = k;
    return best;
  }

  // Sorts in place, ascending by a float key, and returns the same list. Equal keys keep no
  // guaranteed order; the key is asked again for every comparison.
  template <typename T, typename F>
  static std::vector<T>& OrderBy(std::vector<T>& items, F&& func) {
    for (size_t i = 0; i < items.size(); ++i) {
      float k = static_cast<float>(func(items[i]));
      for (size_t j = i + 1; j < items.size(); ++j) {
        if (k > static_cast<float>(func(items[j]))) {
          std::swap(items[i], items[j]);
          k = static_cast<float>(func(items[i]));
        }
      }
    }
    return items;
  }

  template <typename T, typename F>
  static float Sum(const std::vector<T>& items, F&& func) {
    float sum = 0;
    for (size_t i = 0; i < items.size(); ++i) sum += static_cast<float>(func(items[i]));
    return sum;
  }

  template <typename Source, typename T>
  static std::vector<T>& ToList(const Source& source, std::vector<T>& results) {
    results.clear();
    for (const auto& item : source) results.push_back(item);
    return results;
  }

  template <typename T>
  static T First(const std::vector<T>& items) {
    if (items.empty()) return Empty<T>("First");
    return items.front();
  }
  template <typename T>
  static T Last(const std::vector<T>& items) {
    if (items.empty()) return Empty<T>("Last");
    return items.back();
  }

  template <typename T, typename R, typename F>
  static std::vector<R>& Select(const std::vector<T>& items, std::vector<R>& results, F&& func) {
    results.clear();
    for (size_t i = 0; i < items.size(); ++i) results.push_back(func(items[i]));
    return results;
  }

  // Every item under its key; a repeated key is logged and the first item kept.
  template <typename T, typename Map, typename F>
  static Map& ToDictionary(const std::vector<T>& items, Map& dictionary, F&& keySelector) {
    dictionary.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      if (!dictionary.emplace(keySelector(items[i]), items[i]).second)
        engine::Log::Error("LinqHelper.ToDictionary: repeated key");
    }
    return dictionary;
  }

private:
  template <typename T>
  static T Empty(const char* operation) {
    engine::Log::Error(std::string("LinqHelper.") + operation + ": empty list");
    return T{};
  }
};

}  // namespace ZEV::Linq
