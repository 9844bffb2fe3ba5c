#pragma once
// Promise<T>: the result of asynchronous work. A promise settles once: resolved with a value,
// resolved with no result, rejected with a text reason, or cancelled. Continuations always run on
// the main thread: settling from another thread posts the settle to the main-thread Dispatcher,
// so it takes effect on the next frame. A continuation added to a settled promise runs at once.
//
// Promise<T> is a shared handle (copies refer to the same state). It can be co_awaited from a
// timed routine or from another promise-returning coroutine; the await yields an Outcome<T>.
// A function returning Promise<T> may itself be a coroutine: `co_return value;`,
// `co_return std::nullopt;` (no result) or `co_return Rejection{"reason"};`.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Routine.h"

namespace engine {

enum class PromiseState { Pending, Resolved, Rejected, Cancelled };

struct Rejection {
  std::string reason;
};

template <typename T>
struct Outcome {
  PromiseState state = PromiseState::Pending;
  std::optional<T> value;  // set when resolved with a result
  std::string reason;      // set when rejected
  bool Resolved() const { return state == PromiseState::Resolved; }
  bool HasValue() const { return state == PromiseState::Resolved && value.has_value(); }
  bool Rejected() const { return state == PromiseState::Rejected; }
  bool Cancelled() const { return state == PromiseState::Cancelled; }
};

template <>
struct Outcome<void> {
  PromiseState state = PromiseState::Pending;
  std::string reason;
  bool Resolved() const { return state == PromiseState::Resolved; }
  bool HasValue() const { return state == PromiseState::Resolved; }
  bool Rejected() const { return state == PromiseState::Rejected; }
  bool Cancelled() const { return state == PromiseState::Cancelled; }
};

namespace detail {

template <typename T>
struct PromiseCore {
  Outcome<T> outcome;
  std::vector<std::function<void(const Outcome<T>&)>> listeners;
  std::vector<std::function<void()>> cancelHooks;

  void Settle(Outcome<T> result) {
    if (outcome.state != PromiseState::Pending) return;
    outcome = std::move(result);
    auto pending = std::move(listeners);
    listeners.clear();
    cancelHooks.clear();
    for (auto& fn : pending) fn(outcome);
  }
  void Listen(std::function<void(const Outcome<T>&)> fn) {
    if (outcome.state == PromiseState::Pending)
      listeners.push_back(std::move(fn));
    else
      fn(outcome);
  }
};

}  // namespace detail

template <typename T>
class Promise;

namespace detail {

// Shared promise_type for coroutines that return Promise<T>.
template <typename T>
struct PromiseCoroutineBase {
  std::shared_ptr<PromiseCore<T>> core = std::make_shared<PromiseCore<T>>();
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() {
    std::string what = "exception";
    try {
      throw;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    Outcome<T> o;
    o.state = PromiseState::Rejected;
    o.reason = what;
    core->Settle(std::move(o));
  }
};

template <typename T>
struct PromiseCoroutine : PromiseCoroutineBase<T> {
  Promise<T> get_return_object();
  void return_value(std::optional<T> value) {
    Outcome<T> o;
    o.state = PromiseState::Resolved;
    o.value = std::move(value);
    this->core->Settle(std::move(o));
  }
  void return_value(Rejection rejection) {
    Outcome<T> o;
    o.state = PromiseState::Rejected;
    o.reason = std::move(rejection.reason);
    this->core->Settle(std::move(o));
  }
};

struct PromiseCoroutineVoid : PromiseCoroutineBase<void> {
  Promise<void> get_return_object();
  void return_void() {
    Outcome<void> o;
    o.state = PromiseState::Resolved;
    core->Settle(std::move(o));
  }
};

}  // namespace detail

template <typename T>
class Promise {
public:
  using ValueType = T;
  using promise_type = std::conditional_t<std::is_void_v<T>, detail::PromiseCoroutineVoid,
                                          detail::PromiseCoroutine<T>>;

  Promise() : m_Core(std::make_shared<detail::PromiseCore<T>>()) {}
  explicit Promise(std::shared_ptr<detail::PromiseCore<T>> core) : m_Core(std::move(core)) {}

  // Ready-made settled promises.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  static Promise FromValue(U value) {
    Promise p;
    p.Resolve(std::move(value));
    return p;
  }
  static Promise Empty() {
    Promise p;
    p.ResolveEmpty();
    return p;
  }
  static Promise FromRejection(std::string reason) {
    Promise p;
    p.Reject(std::move(reason));
    return p;
  }

  // Settling. The first settle wins; later ones are ignored.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  void Resolve(U value) const {
    Outcome<T> o;
    o.state = PromiseState::Resolved;
    o.value = std::move(value);
    Settle(std::move(o));
  }
  void Resolve() const
    requires std::is_void_v<T>
  {
    ResolveEmpty();
  }
  // Resolves with no result (for Promise<void>, simply resolves).
  void ResolveEmpty() const {
    Outcome<T> o;
    o.state = PromiseState::Resolved;
    Settle(std::move(o));
  }
  void Reject(std::string reason) const {
    Outcome<T> o;
    o.state = PromiseState::Rejected;
    o.reason = std::move(reason);
    Settle(std::move(o));
  }
  // Cancels a pending promise: its producer's OnCancel hooks run, then Finally; not Then/Catch.
  void Cancel() const {
    if (Dispatcher::IsMainThread() && m_Core->outcome.state == PromiseState::Pending) {
      auto hooks = std::move(m_Core->cancelHooks);
      m_Core->cancelHooks.clear();
      for (auto& h : hooks) h();
    }
    Outcome<T> o;
    o.state = PromiseState::Cancelled;
    Settle(std::move(o));
  }

  PromiseState State() const { return m_Core->outcome.state; }
  bool IsPending() const { return State() == PromiseState::Pending; }
  const Outcome<T>& GetOutcome() const { return m_Core->outcome; }

  // Runs when resolved (with a value or none). For T=void the callback takes no argument.
  template <typename F>
  const Promise& Then(F fn) const {
    m_Core->Listen([fn = std::move(fn)](const Outcome<T>& o) mutable {
      if (o.state != PromiseState::Resolved) return;
      if constexpr (std::is_void_v<T>)
        fn();
      else
        fn(o.value);
    });
    return *this;
  }
  // Runs when rejected, with the reason.
  template <typename F>
  const Promise& Catch(F fn) const {
    m_Core->Listen([fn = std::move(fn)](const Outcome<T>& o) mutable {
      if (o.state == PromiseState::Rejected) fn(o.reason);
    });
    return *this;
  }
  // Runs on any settle, cancellation included.
  template <typename F>
  const Promise& Finally(F fn) const {
    m_Core->Listen([fn = std::move(fn)](const Outcome<T>&) mutable { fn(); });
    return *this;
  }
  // Runs on any settle with the whole outcome.
  template <typename F>
  const Promise& Done(F fn) const {
    m_Core->Listen([fn = std::move(fn)](const Outcome<T>& o) mutable { fn(o); });
    return *this;
  }
  // For the producer: called (on the main thread) if a consumer cancels while pending.
  void OnCancel(std::function<void()> hook) const {
    if (IsPending()) m_Core->cancelHooks.push_back(std::move(hook));
  }

  // co_await from a promise coroutine (or any coroutine without await_transform).
  struct Awaiter {
    std::shared_ptr<detail::PromiseCore<T>> core;
    bool await_ready() const noexcept { return core->outcome.state != PromiseState::Pending; }
    void await_suspend(std::coroutine_handle<> h) const {
      core->Listen([h](const Outcome<T>&) { h.resume(); });
    }
    Outcome<T> await_resume() const { return core->outcome; }
  };
  Awaiter operator co_await() const { return Awaiter{m_Core}; }

  // co_await from a timed routine: the routine is resumed by the runner in its own phase.
  struct RoutineAwaiter {
    std::shared_ptr<detail::PromiseCore<T>> core;
    std::weak_ptr<RoutineState> routine;
    bool await_ready() const noexcept { return core->outcome.state != PromiseState::Pending; }
    void await_suspend(std::coroutine_handle<>) const {
      auto r = routine.lock();
      if (!r) return;
      r->wait = RoutineWait{};
      r->wait.kind = RoutineWait::Kind::Signal;
      core->Listen([weak = routine](const Outcome<T>&) {
        if (auto s = weak.lock()) s->wait.signalled = true;
      });
    }
    Outcome<T> await_resume() const { return core->outcome; }
  };
  RoutineAwaiter AwaitInRoutine(const std::shared_ptr<RoutineState>& state) const {
    return RoutineAwaiter{m_Core, state};
  }

private:
  void Settle(Outcome<T> o) const {
    if (Dispatcher::IsMainThread()) {
      m_Core->Settle(std::move(o));
    } else {
      Dispatcher::Main().Post([core = m_Core, o = std::move(o)]() mutable { core->Settle(std::move(o)); });
    }
  }

  std::shared_ptr<detail::PromiseCore<T>> m_Core;
};

namespace detail {
template <typename T>
Promise<T> PromiseCoroutine<T>::get_return_object() {
  return Promise<T>(this->core);
}
inline Promise<void> PromiseCoroutineVoid::get_return_object() { return Promise<void>(core); }
}  // namespace detail

// Resolves when every promise has settled (whatever the outcome).
template <typename T>
Promise<void> WhenAllSettled(const std::vector<Promise<T>>& promises) {
  Promise<void> all;
  if (promises.empty()) {
    all.Resolve();
    return all;
  }
  auto left = std::make_shared<size_t>(promises.size());
  for (const auto& p : promises)
    p.Finally([left, all] {
      if (--*left == 0) all.Resolve();
    });
  return all;
}

}  // namespace engine
