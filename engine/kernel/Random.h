#pragma once
// The engine's shared random generator, with the phone engine's semantics: integer ranges exclude
// the maximum, float ranges include it. Seedable for tests. Rng is a per-object generator.
#include <cstdint>
#include <random>

namespace engine {

class Rng {
public:
  explicit Rng(uint64_t seed = std::random_device{}()) : m_Engine(seed) {}
  void Seed(uint64_t seed) { m_Engine.seed(seed); }
  // [min, max) ; min when max <= min.
  int Range(int min, int max);
  // [min, max] ; min when max <= min.
  float Range(float min, float max);
  // [0, 1]
  float Value() { return Range(0.0f, 1.0f); }
  // [0, 1)
  double NextDouble();
  std::mt19937_64& Engine() { return m_Engine; }

private:
  std::mt19937_64 m_Engine;
};

class Random {
public:
  static void InitState(uint64_t seed) { Shared().Seed(seed); }
  static int Range(int min, int max) { return Shared().Range(min, max); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static float value() { return Shared().Value(); }
  static Rng& Shared();
};

}  // namespace engine
