#pragma once
// A thread with a FIFO job queue. Jobs run one at a time in the order given; each job's result
// settles its promise through the main-thread dispatcher, so results arrive on the main thread in
// job order. The destructor finishes queued jobs and joins.
//
// Every worker must be gone before main returns: a job still running while the process's static
// objects are destroyed would settle its promise into a destroyed dispatcher. LiveCount lets the
// end of a run check that.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#include "engine/async/Promise.h"

namespace engine {

class Worker {
public:
  explicit Worker(std::string name);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Runs fn on the worker; an exception rejects the promise with its text.
  template <typename F>
  auto Run(F fn) -> Promise<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    Promise<R> promise;
    Post([promise, fn = std::move(fn)]() mutable {
      try {
        if constexpr (std::is_void_v<R>) {
          fn();
          promise.Resolve();
        } else {
          promise.Resolve(fn());
        }
      } catch (const std::exception& e) {
        promise.Reject(e.what());
      } catch (...) {
        promise.Reject("worker job failed");
      }
    });
    return promise;
  }

  void Post(std::function<void()> job);
  // Blocks until every job queued so far has run (shutdown, tests).
  void WaitIdle();
  bool OnWorkerThread() const { return std::this_thread::get_id() == m_Thread.get_id(); }
  const std::string& Name() const { return m_Name; }
  // How many workers exist in the process right now.
  static int LiveCount();

private:
  void Loop();

  std::string m_Name;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Idle;
  std::deque<std::function<void()>> m_Jobs;
  bool m_Busy = false;
  bool m_Stop = false;
  std::thread m_Thread;
};

}  // namespace engine
