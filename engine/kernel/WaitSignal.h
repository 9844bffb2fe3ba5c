#pragma once
// A wait object that whoever holds it completes (a button's listener, a callback): a routine that
// awaits it goes on at the next routine phase after Complete. Reset makes it wait again.
#include "engine/kernel/Routine.h"

namespace engine {

class WaitSignal : public CustomYieldInstruction {
public:
  bool KeepWaiting() const override { return !m_Completed; }
  void Complete() { m_Completed = true; }
  void Reset() { m_Completed = false; }
  bool IsCompleted() const { return m_Completed; }

private:
  bool m_Completed = false;
};

}  // namespace engine
