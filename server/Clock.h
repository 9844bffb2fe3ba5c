#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace sorrel::server {

// Wall-clock time for everything the server dates: energy regeneration, flood windows, chat
// time stamps and the server-time service. Tests switch it to manual time and advance it, so
// nothing has to sleep. Safe to read and set from any thread.
class Clock {
public:
    // Milliseconds since 1970-01-01 UTC: the system clock, or the manual time when one is set.
    int64_t NowMs() const;
    int64_t NowSeconds() const { return NowMs() / 1000; }

    // From now on time stands at unixMs and moves only through Advance.
    void UseManual(int64_t unixMs);
    // Moves manual time forward (a no-op on the system clock).
    void Advance(int64_t ms);
    void UseSystem();
    bool IsManual() const { return m_Manual.load(); }

    // "2024-05-01T12:00:00.000Z"
    static std::string Iso8601(int64_t unixMs);

private:
    std::atomic<bool> m_Manual{false};
    std::atomic<int64_t> m_ManualMs{0};
};

} // namespace sorrel::server
