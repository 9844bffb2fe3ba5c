#pragma once
// A component that can run timed routines (C++20 coroutines). Routines started on a behaviour
// stop when its node becomes inactive or is destroyed, or on StopRoutine/StopAllRoutines.
#include "engine/kernel/Component.h"
#include "engine/kernel/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
  // Runs the routine at once up to its first wait; returns a handle (empty if it ended at once).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

private:
  void OnEngineDisable() override { StopAllRoutines(); }
};

}  // namespace engine
