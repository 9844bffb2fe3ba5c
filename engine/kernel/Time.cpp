/*
 * Moves the static frame clocks on with each Advance; a negative delta counts as zero, so no clock
 * runs backwards, yet the frame is counted.
 */
#include "engine/kernel/Time.h"

namespace engine {

void Time::Advance(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  s_UnscaledDeltaTime = realDelta;
  s_DeltaTime = realDelta * s_TimeScale;
  s_Time += s_DeltaTime;
  s_UnscaledTime += realDelta;
  s_Realtime += realDelta;
  ++s_FrameCount;
}

void Time::Reset() {
  s_DeltaTime = s_UnscaledDeltaTime = 0;
  s_Time = s_UnscaledTime = s_Realtime = 0;
  s_TimeScale = 1;
  s_FrameCount = 0;
  s_FixedDeltaTime = 0.02f;
}

}  // namespace engine
