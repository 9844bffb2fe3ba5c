/*
 * Drives coroutines through a shared state that owns the coroutine frame and holds the current
 * wait. Start runs a routine up to its first co_await; await_transform stores what it waits for,
 * and Tick or TickEndOfFrame resumes it once Ready agrees. Ending, stopping and losing the owner
 * all just set done, and Sweep removes such states after the pass.
 */
#include "engine/kernel/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"

namespace engine {

namespace {
RoutineRunner* s_Current = nullptr;

// Stores the wait where Ready will look for it. The returned suspend_always is what makes the
// co_await give control back to the runner.
std::suspend_always SetWait(std::weak_ptr<RoutineState>& weak, RoutineWait wait) {
  if (auto s = weak.lock()) {
    // Ready compares this stamp with the current frame to hold the routine back.
    wait.frame = Time::frameCount();
    s->wait = std::move(wait);
  }
  return {};
}
}  // namespace

// Runs before the body does. The promise keeps a weak reference because the state owns the frame;
// a strong one would be a cycle that frees neither.
Routine Routine::promise_type::get_return_object() {
  auto s = std::make_shared<RoutineState>();
  s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
  state = s;
  return Routine(std::move(s));
}

// Suspending here keeps the finished frame alive, so handle.done() stays valid until the state
// destroys it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
  if (auto s = state.lock()) s->done = true;
  return {};
}

// An exception ends this routine but does not reach the runner. A parent awaiting it sees done and
// carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("routine: ") + e.what());
  } catch (...) {
    Log::Exception("routine: unknown exception");
  }
  if (auto s = state.lock()) s->done = true;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds&& w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Scaled;
  // At time 10, a wait of 0.5 seconds ends in the first later frame whose time reaches 10.5.
  wait.until = Time::time() + w.seconds;
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime&& w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Realtime;
  wait.until = Time::realtimeSinceStartup() + w.seconds;
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil&& w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Until;
  // The predicate is not called here, so even one that already holds costs a frame.
  wait.predicate = std::move(w.predicate);
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile&& w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::While;
  wait.predicate = std::move(w.predicate);
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::NextFrame;
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::EndOfFrame;
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<CustomYieldInstruction> w) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Custom;
  wait.custom = std::move(w);
  return SetWait(state, std::move(wait));
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Child;
  auto self = state.lock();
  auto childState = child.Release();
  // The child runs up to its own first wait inside this call. If it is empty or no runner is set,
  // wait.child stays null, which Ready takes as finished.
  if (self && childState && RoutineRunner::Current()) {
    Behaviour* owner = self->hasOwner ? self->owner.Get() : nullptr;
    RoutineHandle h = RoutineRunner::Current()->Start(owner, Routine(childState));
    wait.child = childState;
  }
  return SetWait(state, std::move(wait));
}

Routine::~Routine() = default;

RoutineState::~RoutineState() {
  // Destroying a suspended frame also destroys the locals still alive in it.
  if (handle) handle.destroy();
}

bool RoutineHandle::Running() const {
  auto s = m_State.lock();
  return s && !s->done;
}

RoutineRunner* RoutineRunner::Current() { return s_Current; }
void RoutineRunner::SetCurrent(RoutineRunner* runner) { s_Current = runner; }

RoutineHandle RoutineRunner::Start(Behaviour* owner, Routine routine) {
  auto state = routine.Release();
  if (!state || state->started) return {};
  state->started = true;
  state->hasOwner = owner != nullptr;
  state->owner = owner;
  // Listed before it is resumed, so routines started from its body come after it.
  m_Routines.push_back(state);
  Resume(state);
  // It may have finished already; removal is left to the next pass, since Start can be called from
  // within one.
  m_Dirty = true;
  return RoutineHandle(state);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  if (auto s = handle.Lock()) {
    // Marking leaves the frame in place, so a routine can stop itself while running. A child it
    // awaits has its own entry and is not stopped by this.
    s->done = true;
    m_Dirty = true;
  }
}

void RoutineRunner::StopAll(const Behaviour* owner) {
  for (auto& s : m_Routines)
    if (s->hasOwner && s->owner.Get() == owner) {
      s->done = true;
      m_Dirty = true;
    }
}

bool RoutineRunner::Ready(RoutineState& s, bool endOfFrame) const {
  const RoutineWait& w = s.wait;
  int64_t frame = Time::frameCount();
  // This pass serves EndOfFrame waits alone and accepts the frame they were set in: one set during
  // the routine phase of frame 7 ends after frame 7 is drawn.
  if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame && frame >= w.frame;
  if (w.kind == RoutineWait::Kind::EndOfFrame) return false;
  // Also holds back routines started during a pass, which are appended and visited in that same
  // pass.
  if (frame <= w.frame) return false;  // every wait lasts at least until the next frame
  constexpr double EPS = 1e-6;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    // The small slack lets a clock that lands just short of the target through rounding count as
    // reached.
    case RoutineWait::Kind::Scaled: return Time::time() + EPS >= w.until;
    case RoutineWait::Kind::Realtime: return Time::realtimeSinceStartup() + EPS >= w.until;
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    case RoutineWait::Kind::While: return !w.predicate || !w.predicate();
    case RoutineWait::Kind::Custom: return !w.custom || !w.custom->KeepWaiting();
    case RoutineWait::Kind::Signal: return w.signalled;
    case RoutineWait::Kind::Child: return !w.child || w.child->done;
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return true;
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || !s->handle || s->handle.done()) {
    s->done = true;
    return;
  }
  // Cleared before resuming, because the body writes its next wait during resume().
  s->wait = RoutineWait{};
  s->handle.resume();
  if (s->handle.done()) s->done = true;
}

void RoutineRunner::Run(bool endOfFrame) {
  for (size_t i = 0; i < m_Routines.size(); ++i) {
    // Resuming may start routines and reallocate the list, hence the index and this copy of the
    // pointer.
    std::shared_ptr<RoutineState> s = m_Routines[i];
    if (s->done) {
      m_Dirty = true;
      continue;
    }
    if (s->hasOwner) {
      Behaviour* owner = s->owner.Get();
      // An inactive node ends the routine for good; reactivating the node does not continue it.
      if (!owner || owner->IsDestroyed() || !owner->GetNode() || !owner->GetNode()->ActiveInHierarchy()) {
        s->done = true;
        m_Dirty = true;
        continue;
      }
    }
    if (Ready(*s, endOfFrame)) Resume(s);
    if (s->done) m_Dirty = true;
  }
  Sweep();
}

void RoutineRunner::Tick() { Run(false); }
void RoutineRunner::TickEndOfFrame() { Run(true); }

void RoutineRunner::Sweep() {
  if (!m_Dirty) return;
  m_Dirty = false;
  // Drops the runner's reference. A finished child's state lives on while a parent's wait still
  // holds it.
  std::erase_if(m_Routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace engine
