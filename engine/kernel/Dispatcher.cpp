/*
 * Carries work from posting threads to the one that drains it. The mutex covers the queue, and
 * work runs or is destroyed with it released, so a work item may post again without deadlock.
 */
#include "engine/kernel/Dispatcher.h"

#include <atomic>
#include <exception>
#include <string>

#include "engine/kernel/Log.h"

namespace engine {

namespace {
std::atomic<std::thread::id> s_MainThread{};
}

void Dispatcher::Post(std::function<void()> work) {
  {
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(std::move(work));
  }
  m_Posted.notify_all();
}

bool Dispatcher::WaitForWork(int maxMilliseconds) {
  std::unique_lock lock(m_Mutex);
  // The predicate handles work posted before the wait as well as spurious wakeups; the work stays
  // queued for Drain.
  return m_Posted.wait_for(lock, std::chrono::milliseconds(maxMilliseconds), [this] { return !m_Queue.empty(); });
}

size_t Dispatcher::Drain() {
  {
    std::lock_guard lock(m_Mutex);
    // m_Running is empty between drains, so the swap empties the queue and keeps its old buffer
    // for reuse. Work must not call Drain itself: that would swap the vector being walked.
    m_Running.swap(m_Queue);
  }
  size_t count = m_Running.size();
  for (auto& work : m_Running) {
    // Caught per item, so one failure does not stop the rest; a failed item still counts as run.
    try {
      work();
    } catch (const std::exception& e) {
      Log::Exception(std::string("dispatched work threw: ") + e.what());
    } catch (...) {
      Log::Exception("dispatched work threw");
    }
  }
  m_Running.clear();
  return count;
}

size_t Dispatcher::Pending() const {
  std::lock_guard lock(m_Mutex);
  return m_Queue.size();
}

size_t Dispatcher::Discard() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(m_Mutex);
    dropped.swap(m_Queue);
  }
  return dropped.size();  // destroyed here, outside the lock: their captures may post or log
}

Dispatcher& Dispatcher::Main() {
  static Dispatcher s_Main;
  return s_Main;
}

void Dispatcher::MarkMainThread() { s_MainThread = std::this_thread::get_id(); }

bool Dispatcher::IsMainThread() {
  auto id = s_MainThread.load();
  // Before any App exists (plain unit tests), the calling thread counts as main.
  return id == std::thread::id{} || id == std::this_thread::get_id();
}

}  // namespace engine
