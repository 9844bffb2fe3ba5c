#pragma once
// A wait for a bus event: a routine awaiting it (as a shared_ptr) stays suspended while
// isKeepWaiting is set. Its owner keeps a map from event name to wait and clears the flag when
// that event arrives in its OnEventRaise.
#include "engine/kernel/Routine.h"

namespace ZEV {

class EventYieldWait : public engine::CustomYieldInstruction {
public:
  bool isKeepWaiting = true;
  bool KeepWaiting() const override { return isKeepWaiting; }
};

}  // namespace ZEV
