/*
 * Builds routine waits that end on their own condition or on cancellation. A factory stores only a
 * start function; await_suspend calls it, joins the predicate it makes with the token, and leaves
 * the result in the routine's state as an Until wait.
 */
#include "engine/kernel/CancellableWait.h"

#include <utility>

#include "engine/kernel/Time.h"

namespace engine {

namespace {
// Tolerance for rounding in the clock: a deadline of 2.0 already counts as reached at 1.9999995.
constexpr double EPS = 1e-6;
}

CancellableWait CancellableWait::Seconds(float seconds, CancellationToken token) {
  return CancellableWait(
      [seconds] {
        // Read when the wait begins, not when the object is built, so one made early still waits
        // its full time.
        const double until = Time::time() + seconds;
        return std::function<bool()>([until] { return Time::time() + EPS >= until; });
      },
      std::move(token));
}

CancellableWait CancellableWait::SecondsRealtime(float seconds, CancellationToken token) {
  return CancellableWait(
      [seconds] {
        const double until = Time::realtimeSinceStartup() + seconds;
        return std::function<bool()>([until] { return Time::realtimeSinceStartup() + EPS >= until; });
      },
      std::move(token));
}

CancellableWait CancellableWait::Until(std::function<bool()> predicate, CancellationToken token) {
  return CancellableWait([predicate = std::move(predicate)] { return predicate; }, std::move(token));
}

CancellableWait CancellableWait::For(std::shared_ptr<CustomYieldInstruction> wait, CancellationToken token) {
  // A null wait object is over at the first check.
  return CancellableWait(
      [wait = std::move(wait)] { return std::function<bool()>([wait] { return !wait || !wait->KeepWaiting(); }); },
      std::move(token));
}

void CancellableWait::Awaiter::await_suspend(std::coroutine_handle<>) const {
  auto state = routine.lock();
  if (!state) return;
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Until;
  wait.frame = Time::frameCount();
  std::function<bool()> over = start ? start() : std::function<bool()>();
  // The token is tested first, so a cancelled wait no longer calls the predicate; an empty
  // predicate counts as over.
  wait.predicate = [over = std::move(over), token = token] { return token.IsCancellationRequested() || !over || over(); };
  state->wait = std::move(wait);
}

}  // namespace engine
