/*
 * Runs queued jobs on threads that start on demand, up to a maximum, and stay until shutdown. The
 * job queue, idle count and thread list are shared under m_Mutex, while the jobs themselves run
 * outside it. Jobs queued before shutdown are still run; later ones are dropped.
 */
#include "server/ElasticThreadPool.h"

namespace sorrel::server {

// A maximum of 0 is raised to 1, since without a thread no job would run.
ElasticThreadPool::ElasticThreadPool(size_t maxThreads) : m_MaxThreads(maxThreads == 0 ? 1 : maxThreads) {}

ElasticThreadPool::~ElasticThreadPool() { shutdown(); }

void ElasticThreadPool::enqueue(std::function<void()> job)
{
    std::lock_guard lock(m_Mutex);
    if (m_ShuttingDown) {
        return;
    }
    m_Jobs.push_back(std::move(job));
    // Idle threads that have not woken yet will each take one job: start one only for the rest.
    if (m_Jobs.size() > m_Idle && m_Threads.size() < m_MaxThreads) {
        m_Threads.emplace_back([this] { Work(); });
    }
    m_Wake.notify_one();
}

void ElasticThreadPool::shutdown()
{
    // The threads are moved out so they can be joined without the lock, which they need to finish.
    // A second call finds an empty list.
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_Mutex);
        m_ShuttingDown = true;
        threads.swap(m_Threads);
    }
    m_Wake.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

size_t ElasticThreadPool::ThreadCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_Threads.size();
}

void ElasticThreadPool::Work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_Mutex);
            ++m_Idle;
            m_Wake.wait(lock, [this] { return !m_Jobs.empty() || m_ShuttingDown; });
            --m_Idle;
            if (m_Jobs.empty()) {
                return; // shutting down with nothing left to run
            }
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        job();
    }
}

} // namespace sorrel::server
