#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace sorrel::server {

// The HTTP layer's workers: a new thread starts whenever a connection arrives and every thread is
// busy, up to a maximum, so that slow clients holding workers do not make a fresh client wait.
// Threads are kept once started (a burst of clients leaves idle threads behind, never more than
// the maximum). Beyond the maximum, connections queue. Shutdown lets queued jobs run, then joins
// every thread.
class ElasticThreadPool : public httplib::TaskQueue {
public:
    explicit ElasticThreadPool(size_t maxThreads);
    ~ElasticThreadPool() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

    size_t ThreadCount() const;

private:
    void Work();

    const size_t m_MaxThreads;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Threads;
    size_t m_Idle = 0;
    bool m_ShuttingDown = false;
};

} // namespace sorrel::server
