#pragma once
// The main-thread queue. Any thread may Post; the frame drains it once (step 2 of App::Step).
// A drain works on a snapshot: work posted while draining runs in the next frame.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Dispatcher {
public:
  void Post(std::function<void()> work);
  // Runs what was queued before the call; returns how many ran. Main thread only.
  size_t Drain();
  size_t Pending() const;
  // Drops everything queued without running it; returns how many were dropped. For the end of a
  // run, once nothing that queued work is left to receive it.
  size_t Discard();
  // Blocks up to maxMilliseconds until work is queued (tests and headless loops that step faster
  // than real time give worker threads a moment, without sleeping blindly). True if work waits.
  bool WaitForWork(int maxMilliseconds);

  // The process's main-thread queue (the one the frame drains).
  static Dispatcher& Main();
  // The main thread is the one that first called MarkMainThread (App does at construction).
  static void MarkMainThread();
  static bool IsMainThread();

private:
  mutable std::mutex m_Mutex;
  std::condition_variable m_Posted;
  std::vector<std::function<void()>> m_Queue;
  std::vector<std::function<void()>> m_Running;
};

}  // namespace engine
