#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace sorrel::server {

// Counts each user's requests in a sliding one-second window. Every attempt counts, refused
// ones included, so a client that keeps flooding stays refused until it slows down.
class FloodGuard {
public:
    // True when this request is within limit (at most `limit` requests in the last second,
    // this one included); limit 0 lets everything through.
    bool Allow(int64_t userId, int64_t nowMs, int limit);
    void Clear();

private:
    static constexpr int64_t WINDOW_MS = 1000;

    std::mutex m_Mutex;
    std::map<int64_t, std::deque<int64_t>> m_Recent;
};

} // namespace sorrel::server
