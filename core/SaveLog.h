#pragma once
// The in-memory capture of main-thread log lines for the support log. The services hub starts the
// capture at its creation; the support e-mail writes GetLog() out. The capture keeps the newest
// MAX_LINES lines, and a line that carries an access token or a key is never kept (the game never
// logs one; this is the second lock on that door). Main thread only.
#include <deque>
#include <string>
#include <string_view>

#include "core/Logs.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Log.h"

namespace ZEV {

class SaveLog : public engine::Component {
public:
  static constexpr size_t MAX_LINES = 5000;

  // Appends one record, dropping the oldest beyond MAX_LINES; a record carrying a secret is dropped.
  static void AddLog(Logs log);
  // The list itself (not a copy), oldest first.
  static std::deque<Logs>& GetLog() { return listLogs; }

  // Subscribes to the engine log (once); each line becomes a record stamped with the local time.
  static void StartCapture();
  static void StopCapture();
  // The capture callback: a record of the message, its stack trace, its type and the local time.
  static void OnLogMessage(const std::string& message, const std::string& stackTrace,
                           engine::LogType type);

  // Whether a line carries an access token or a key.
  static bool CarriesSecret(std::string_view line);
  // The local time as "MM/dd/yyyy HH:mm:ss".
  static std::string LocalTimeText();

private:
  static inline std::deque<Logs> listLogs;
  static inline int s_SubscriptionId = 0;
};

}  // namespace ZEV
