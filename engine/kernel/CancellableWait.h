#pragma once
// A routine wait that a cancellation token can end early: scaled or real seconds, a predicate,
// or a wait object. co_await gives true when the wait ran its course and false when the token was
// cancelled first (at once when it was cancelled before the await). Like every wait it is checked
// in the routine phase, so a cancelled wait ends there, never inside the Cancel call.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/kernel/Routine.h"

namespace engine {

class CancellableWait {
public:
  static CancellableWait Seconds(float seconds, CancellationToken token);
  static CancellableWait SecondsRealtime(float seconds, CancellationToken token);
  static CancellableWait Until(std::function<bool()> predicate, CancellationToken token);
  static CancellableWait For(std::shared_ptr<CustomYieldInstruction> wait, CancellationToken token);

  struct Awaiter {
    std::weak_ptr<RoutineState> routine;
    std::function<std::function<bool()>()> start;  // makes the predicate when the wait begins
    CancellationToken token;
    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<>) const;
    bool await_resume() const noexcept { return !token.IsCancellationRequested(); }
  };
  Awaiter AwaitInRoutine(const std::shared_ptr<RoutineState>& state) const { return Awaiter{state, m_Start, m_Token}; }

private:
  CancellableWait(std::function<std::function<bool()>()> start, CancellationToken token)
      : m_Start(std::move(start)), m_Token(std::move(token)) {}

  std::function<std::function<bool()>()> m_Start;
  CancellationToken m_Token;
};

}  // namespace engine
