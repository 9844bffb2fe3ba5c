/*
 * Passes routine calls to the current RoutineRunner, naming this behaviour as the owner for Start
 * and StopAll; with no runner, starting logs an error and stopping does nothing.
 */
#include "engine/kernel/Behaviour.h"

#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  RoutineRunner* runner = RoutineRunner::Current();
  if (!runner) {
    Log::Error("StartRoutine: no App is running");
    return {};
  }
  // Both refusals give back an empty handle, so callers get no exception.
  if (!GetNode() || !GetNode()->ActiveInHierarchy() || IsDestroyed()) {
    Log::Warning("StartRoutine: the node is inactive, the routine does not start");
    return {};
  }
  return runner->Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (RoutineRunner* runner = RoutineRunner::Current()) runner->Stop(handle);
}

void Behaviour::StopAllRoutines() {
  if (RoutineRunner* runner = RoutineRunner::Current()) runner->StopAll(this);
}

}  // namespace engine
