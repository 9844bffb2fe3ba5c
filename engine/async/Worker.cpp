/*
 * Runs queued closures on one thread that sleeps until there is work or a stop. Post and the
 * destructor change the queue and the stop flag under the mutex the loop waits with, so no wake-up
 * is lost.
 */
#include "engine/async/Worker.h"

#include <atomic>

#include "engine/kernel/Log.h"

namespace engine {

namespace {
std::atomic<int> s_Live{0};
}

int Worker::LiveCount() { return s_Live.load(); }

Worker::Worker(std::string name) : m_Name(std::move(name)) {
  ++s_Live;
  if (!Dispatcher::IsMainThread()) Log::Warning("Worker created off the main thread");
  m_Thread = std::thread([this] { Loop(); });
}

// Must not run on the worker's own thread, since a thread cannot join itself.
Worker::~Worker() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
  --s_Live;
}

void Worker::Post(std::function<void()> job) {
  {
    std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
  }
  m_Wake.notify_one();
}

void Worker::WaitIdle() {
  std::unique_lock lock(m_Mutex);
  m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Busy; });
}

void Worker::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_Mutex);
      m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
      if (m_Jobs.empty()) return;  // stopping, and every queued job has run
      job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
      // Set under the lock that empties the queue, so WaitIdle cannot return while the last job
      // still runs.
      m_Busy = true;
    }
    try {
      job();
    } catch (...) {
      Log::Error("worker job threw outside its promise");
    }
    {
      std::lock_guard lock(m_Mutex);
      m_Busy = false;
      if (m_Jobs.empty()) m_Idle.notify_all();
    }
  }
}

}  // namespace engine
