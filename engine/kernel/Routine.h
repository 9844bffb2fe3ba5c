#pragma once
// Timed routines: C++20 coroutines owned by a Behaviour and resumed by the RoutineRunner in the
// routine phase of the frame. A routine co_awaits one of the waits below, a shared
// CustomYieldInstruction, a Promise (the await gives its Outcome) or another Routine (started on
// the same owner; the await ends when it ends).
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/kernel/Object.h"

namespace engine {

class Behaviour;
struct RoutineState;

// A wait whose owner decides when it ends (the phone engine's custom yield instruction).
class CustomYieldInstruction {
public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool KeepWaiting() const = 0;
};

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};
struct NextFrame {};
struct EndOfFrame {};

// What a suspended routine waits for; the runner checks it each routine phase.
struct RoutineWait {
  enum class Kind { None, Scaled, Realtime, Until, While, NextFrame, EndOfFrame, Custom, Signal, Child };
  Kind kind = Kind::None;
  double until = 0;       // Scaled / Realtime: the clock value to reach
  int64_t frame = 0;      // NextFrame: the frame it was set in
  std::function<bool()> predicate;
  std::shared_ptr<CustomYieldInstruction> custom;
  bool signalled = false;  // Signal: a promise settled
  std::shared_ptr<RoutineState> child;
};

class Routine {
public:
  struct promise_type {
    std::weak_ptr<RoutineState> state;  // weak: the state owns the frame, not the other way
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();

    // Waits.
    std::suspend_always await_transform(WaitForSeconds&& w);
    std::suspend_always await_transform(WaitForSecondsRealtime&& w);
    std::suspend_always await_transform(WaitUntil&& w);
    std::suspend_always await_transform(WaitWhile&& w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(std::shared_ptr<CustomYieldInstruction> w);
    template <typename Y>
      requires std::is_base_of_v<CustomYieldInstruction, Y>
    std::suspend_always await_transform(std::shared_ptr<Y> w) {
      return await_transform(std::static_pointer_cast<CustomYieldInstruction>(std::move(w)));
    }
    std::suspend_always await_transform(Routine child);
    // Anything else with an AwaitInRoutine(state) member (Promise) is awaited through it.
    template <typename A>
      requires requires(A a, std::shared_ptr<RoutineState> s) { a.AwaitInRoutine(s); }
    auto await_transform(A&& awaitable) {
      return awaitable.AwaitInRoutine(state.lock());
    }
  };

  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}
  Routine(Routine&&) noexcept = default;
  Routine& operator=(Routine&&) noexcept = default;
  ~Routine();

  std::shared_ptr<RoutineState> Release() { return std::move(m_State); }

private:
  std::shared_ptr<RoutineState> m_State;  // owns the frame until started
};

struct RoutineState {
  std::coroutine_handle<Routine::promise_type> handle;
  Weak<Behaviour> owner;
  bool hasOwner = false;
  RoutineWait wait;
  bool done = false;
  bool started = false;
  ~RoutineState();
};

// A handle to a started routine; empty when the routine has ended.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}
  bool Running() const;
  std::shared_ptr<RoutineState> Lock() const { return m_State.lock(); }

private:
  std::weak_ptr<RoutineState> m_State;
};

// Resumes routines whose wait is over. Owned by the App; one per process in practice.
class RoutineRunner {
public:
  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Behaviour* owner);
  void Tick();           // the routine phase of the frame
  void TickEndOfFrame();  // after drawing
  size_t Count() const { return m_Routines.size(); }
  static RoutineRunner* Current();
  static void SetCurrent(RoutineRunner* runner);

private:
  bool Ready(RoutineState& state, bool endOfFrame) const;
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Sweep();
  void Run(bool endOfFrame);

  std::vector<std::shared_ptr<RoutineState>> m_Routines;
  bool m_Dirty = false;
};

}  // namespace engine
