#pragma once
// The engine log. Every line goes through here: to standard error, and to subscribers such as the
// support-log capture. Two rules decide where a line goes: the filter (the game's own logger
// setting) decides what subscribers receive, and the console level what standard error shows;
// by default the console shows what the filter lets through. Lines logged off the main thread are queued and handed to subscribers on
// the main thread when the frame drains them (App calls DrainPending), so subscribers never need
// locks. Never log tokens, keys or message text.
//
// As a second lock on that door, every secret the program holds (tokens, keys) is registered with
// AddSecret, and any line that contains one has it replaced by SECRET_MASK before it is echoed or
// handed to a subscriber, whatever words surround it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Same order as the phone engine's log types, so "filter" comparisons read the same.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Log {
public:
  using Subscriber = std::function<void(const std::string& message, const std::string& stackTrace,
                                        LogType type)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Assert(std::string_view message);
  static void Exception(std::string_view message);
  static void Write(LogType type, std::string_view message);

  // Master switch and filter: a type passes when enabled and (type == Exception or
  // type <= filter), as the phone engine's logger does. Defaults: enabled, filter Log (all).
  static void SetEnabled(bool enabled);
  static bool Enabled();
  static void SetFilter(LogType filter);
  static LogType Filter();
  static bool IsAllowed(LogType type);

  // Standard error echo; tests may silence it. Subscribers still receive every allowed line.
  static void SetEcho(bool echo);
  // The console shows lines of this type and more severe (exceptions always), whatever the
  // filter says; ResetConsoleLevel goes back to following the filter.
  static void SetConsoleLevel(LogType level);
  static void ResetConsoleLevel();
  static bool ConsoleShows(LogType type);

  static inline const std::string SECRET_MASK = "********";
  // Registers a secret value to be masked in every later line (values shorter than
  // MIN_SECRET_LENGTH are ignored: they would mask ordinary words). Any thread.
  static constexpr size_t MIN_SECRET_LENGTH = 8;
  static void AddSecret(std::string_view value);
  // The text with every registered secret masked.
  static std::string Masked(std::string_view text);
  // Forgets every registered secret (tests).
  static void ClearSecrets();

  // Returns an id for Unsubscribe. Subscribers run on the main thread only.
  static int Subscribe(Subscriber subscriber);
  static void Unsubscribe(int id);

  // Marks the calling thread as the main thread (App does it on construction).
  static void SetMainThread();
  // Delivers lines queued by other threads. Main thread only.
  static void DrainPending();
};

}  // namespace engine
