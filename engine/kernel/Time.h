#pragma once
// Frame time as the game reads it. The App advances it once at the start of each Step: scaled
// values follow the time scale, unscaled and real-time values do not. Main thread only.
#include <cstdint>

namespace engine {

class Time {
public:
  static float deltaTime() { return s_DeltaTime; }
  static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
  static double time() { return s_Time; }
  static double unscaledTime() { return s_UnscaledTime; }
  static double realtimeSinceStartup() { return s_Realtime; }
  static float timeScale() { return s_TimeScale; }
  static void SetTimeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
  static int64_t frameCount() { return s_FrameCount; }
  static float fixedDeltaTime() { return s_FixedDeltaTime; }
  static void SetFixedDeltaTime(float step) { s_FixedDeltaTime = step > 0 ? step : s_FixedDeltaTime; }

  // Called by the App at the start of a frame with the real time that passed.
  static void Advance(float realDelta);
  // Back to zero (tests, a new App).
  static void Reset();

private:
  static inline float s_DeltaTime = 0;
  static inline float s_UnscaledDeltaTime = 0;
  static inline double s_Time = 0;
  static inline double s_UnscaledTime = 0;
  static inline double s_Realtime = 0;
  static inline float s_TimeScale = 1;
  static inline int64_t s_FrameCount = 0;
  static inline float s_FixedDeltaTime = 0.02f;
};

}  // namespace engine
