/*
 * Filters messages by level and prints them to stderr. The four named methods all go through
 * Write, which compares against a shared atomic level before it takes the mutex, so dropped
 * messages never wait for the lock.
 */
#include "server/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace sorrel::server {

namespace {
std::atomic<int> s_Level{static_cast<int>(Log::Level::Info)};
std::mutex s_WriteMutex;

const char* LevelName(Log::Level level)
{
    switch (level) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    case Log::Level::Off: break;
    }
    return "";
}
} // namespace

void Log::SetLevel(Level level) { s_Level.store(static_cast<int>(level)); }
Log::Level Log::GetLevel() { return static_cast<Level>(s_Level.load()); }

void Log::Debug(std::string_view text) { Write(Level::Debug, text); }
void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text)
{
    // Levels compare as numbers: at Info (1) a Debug (0) message is dropped, and Off (4) lies
    // above Error (3), so it silences all four methods.
    if (static_cast<int>(level) < s_Level.load()) {
        return;
    }
    std::lock_guard lock(s_WriteMutex);
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[sorrel-server] %s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

} // namespace sorrel::server
