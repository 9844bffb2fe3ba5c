#pragma once
// The scene-wide change counter: anything that can change what the window shows moves it on
// (node activation and order, component enabling, every drawing setter of the UI, texture pixels,
// input). A window renderer compares it with the count it last drew and skips the frame when
// nothing moved, so an idle window costs almost nothing. Setters bump only when the value really
// changes, so code that writes the same value every frame does not keep the window drawing.
// Any thread may bump (texture pixels are written by decoders); the renderer reads it on the
// main thread.
#include <atomic>
#include <cstdint>

namespace engine {

class SceneChanges {
public:
  static void Bump() { s_Count.fetch_add(1, std::memory_order_relaxed); }
  static uint64_t Count() { return s_Count.load(std::memory_order_relaxed); }

  // Assigns value to field and bumps when they differ; true when it changed.
  template <typename T, typename U>
  static bool Set(T& field, const U& value) {
    if (field == value) return false;
    field = value;
    Bump();
    return true;
  }

private:
  static inline std::atomic<uint64_t> s_Count{1};
};

}  // namespace engine
