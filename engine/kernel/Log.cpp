/*
 * Routes log lines to standard error and to subscribers. Write picks the destinations, masks
 * secrets, echoes on the calling thread, then delivers at once on the main thread or queues the
 * line for DrainPending. Everything shares one LogState, whose switches are atomics and whose
 * lists are guarded by mutexes.
 */
#include "engine/kernel/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// A line waiting for the main thread; its text is already masked.
struct Line {
  std::string message;
  LogType type;
};

struct LogState {
  std::mutex mutex;  // guards pending and the subscriber list against other threads' writes
  std::vector<Line> pending;
  std::vector<std::pair<int, Log::Subscriber>> subscribers;
  int nextId = 1;
  std::atomic<bool> enabled{true};
  std::atomic<int> filter{static_cast<int>(LogType::Log)};
  std::atomic<bool> echo{true};
  std::atomic<int> console{-1};  // -1: follow the filter
  std::atomic<std::thread::id> mainThread{};
  // A plain bool, because only Deliver touches it and Deliver belongs to the main thread.
  bool delivering = false;
  std::mutex secretsMutex;
  std::vector<std::string> secrets;  // longest first, so a secret inside another is masked whole
  // Lets Masked skip the mutex while no secret is registered.
  std::atomic<bool> hasSecrets{false};
};

LogState& State() {
  // Built on first use, so logging from another file's static initializers works.
  static LogState s_State;
  return s_State;
}

bool OnMainThread() {
  auto id = State().mainThread.load();
  // Until SetMainThread is called, every thread counts as main and lines are delivered directly.
  return id == std::thread::id{} || id == std::this_thread::get_id();
}

void Deliver(const std::string& message, LogType type) {
  auto& s = State();
  if (s.delivering) return;  // a subscriber that logs must not recurse into itself
  s.delivering = true;
  std::vector<std::pair<int, Log::Subscriber>> subs;
  {
    std::lock_guard lock(s.mutex);
    // Iterating over a copy lets a subscriber subscribe or unsubscribe from its callback. One
    // removed during delivery may still get this line.
    subs = s.subscribers;
  }
  static const std::string empty;
  for (auto& [id, fn] : subs) {
    // An exception from one subscriber is swallowed so that the others still get the line.
    try {
      fn(message, empty, type);
    } catch (...) {
    }
  }
  s.delivering = false;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Info(std::string_view m) { Write(LogType::Log, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Assert(std::string_view m) { Write(LogType::Assert, m); }
void Log::Exception(std::string_view m) { Write(LogType::Exception, m); }

bool Log::IsAllowed(LogType type) {
  auto& s = State();
  if (!s.enabled) return false;
  // Exception is 4, so the comparison below would reject it even with filter Log (3). With filter
  // Warning (2), Error (0) and Assert (1) pass while Log does not.
  if (type == LogType::Exception) return true;
  return static_cast<int>(type) <= s.filter.load();
}

void Log::AddSecret(std::string_view value) {
  if (value.size() < MIN_SECRET_LENGTH) return;
  auto& s = State();
  std::lock_guard lock(s.secretsMutex);
  if (std::find(s.secrets.begin(), s.secrets.end(), value) != s.secrets.end()) return;
  s.secrets.emplace_back(value);
  // With "abcdefgh" and "abcdefghij" both registered, replacing the shorter first would leave "ij"
  // readable.
  std::stable_sort(s.secrets.begin(), s.secrets.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  s.hasSecrets = true;
}

void Log::ClearSecrets() {
  auto& s = State();
  std::lock_guard lock(s.secretsMutex);
  s.secrets.clear();
  s.hasSecrets = false;
}

std::string Log::Masked(std::string_view message) {
  std::string text(message);
  auto& s = State();
  if (!s.hasSecrets) return text;
  std::lock_guard lock(s.secretsMutex);
  // Each search resumes after the inserted mask, so a secret made of asterisks cannot loop
  // forever: a 12-character secret at position 5 becomes 8 asterisks and the search goes on from
  // 13.
  for (const std::string& secret : s.secrets)
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + SECRET_MASK.size()))
      text.replace(at, secret.size(), SECRET_MASK);
  return text;
}

bool Log::ConsoleShows(LogType type) {
  auto& s = State();
  const int level = s.console.load();
  if (level < 0) return IsAllowed(type);
  // An explicit level ignores the filter: with filter Error and console level Log, an Info line
  // reaches standard error but no subscriber.
  return s.enabled && (type == LogType::Exception || static_cast<int>(type) <= level);
}

void Log::Write(LogType type, std::string_view message) {
  auto& s = State();
  const bool toConsole = s.echo && ConsoleShows(type);
  const bool toSubscribers = IsAllowed(type);
  if (!toConsole && !toSubscribers) return;
  // Done after the early return, so dropped lines cost no copy, and before both outputs, so
  // neither receives the raw text.
  std::string text = Masked(message);
  if (toConsole) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
  if (!toSubscribers) return;
  if (OnMainThread()) {
    Deliver(text, type);
  } else {
    // The filter was applied when the line was written; changing it before the drain does not
    // recall the line.
    std::lock_guard lock(s.mutex);
    s.pending.push_back({std::move(text), type});
  }
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetFilter(LogType filter) { State().filter = static_cast<int>(filter); }
LogType Log::Filter() { return static_cast<LogType>(State().filter.load()); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetConsoleLevel(LogType level) { State().console = static_cast<int>(level); }
void Log::ResetConsoleLevel() { State().console = -1; }

int Log::Subscribe(Subscriber subscriber) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count upwards and are not handed out again, so unsubscribing twice removes nobody else.
  int id = s.nextId++;
  s.subscribers.emplace_back(id, std::move(subscriber));
  return id;
}

void Log::Unsubscribe(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.subscribers, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetMainThread() { State().mainThread = std::this_thread::get_id(); }

void Log::DrainPending() {
  auto& s = State();
  std::vector<Line> lines;
  {
    std::lock_guard lock(s.mutex);
    // Deliver takes the same mutex, so the lines are moved out before it is called. Lines queued
    // meanwhile wait for the next drain.
    lines.swap(s.pending);
  }
  for (auto& line : lines) Deliver(line.message, line.type);
}

}  // namespace engine
