/*
 * Keeps recent request times per user under one mutex; a positive limit is checked after expired
 * times go and the new one is recorded.
 */
#include "server/FloodGuard.h"

namespace sorrel::server {

bool FloodGuard::Allow(int64_t userId, int64_t nowMs, int limit)
{
    if (limit <= 0) {
        return true;
    }
    std::lock_guard lock(m_Mutex);
    std::deque<int64_t>& recent = m_Recent[userId];
    while (!recent.empty() && recent.front() <= nowMs - WINDOW_MS) {
        recent.pop_front();
    }
    recent.push_back(nowMs);
    // Bound the memory a flooding client can make us keep.
    while (recent.size() > static_cast<size_t>(limit) * 4 + 8) {
        // With a limit of 5, up to 28 times stay, so trimming never turns a refusal into a pass.
        recent.pop_front();
    }
    return recent.size() <= static_cast<size_t>(limit);
}

void FloodGuard::Clear()
{
    std::lock_guard lock(m_Mutex);
    m_Recent.clear();
}

} // namespace sorrel::server
