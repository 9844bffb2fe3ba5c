/*
 * Gives the time in milliseconds from the system clock or from a stored manual value, as m_Manual
 * decides, and formats such times as UTC text.
 */
#include "server/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace sorrel::server {

int64_t Clock::NowMs() const
{
    if (m_Manual.load()) {
        return m_ManualMs.load();
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void Clock::UseManual(int64_t unixMs)
{
    // The time is stored before the flag, so a thread that sees manual mode switched on does not
    // read an older value.
    m_ManualMs.store(unixMs);
    m_Manual.store(true);
}

void Clock::Advance(int64_t ms)
{
    if (m_Manual.load() && ms > 0) {
        m_ManualMs.fetch_add(ms);
    }
}

void Clock::UseSystem() { m_Manual.store(false); }

std::string Clock::Iso8601(int64_t unixMs)
{
    const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm parts{};
    // gmtime_r fills the caller's own struct, so threads formatting at once do not share a result.
    gmtime_r(&seconds, &parts);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(((unixMs % 1000) + 1000) % 1000));
    return text;
}

} // namespace sorrel::server
