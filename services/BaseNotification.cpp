/*
 * Logs the notification calls and, when a cheat code module exists, registers a text entry that
 * changes the test delay. The entry's text passes through SetTestDelayFromText, which parses
 * strictly and leaves the old delay on bad input.
 */
#include "services/BaseNotification.h"

#include <charconv>

#include "core/CheatCode.h"
#include "core/ModuleController.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"

namespace ZEV {

std::string BaseNotification::GameName() { return engine::Application::name(); }

void BaseNotification::Init() {
  engine::Log::Warning("Notification: Init");
  CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get();
  if (!cheat) return;
  cheat->AddCheatCodeButtonWithInput(
      "Set Test Notification",
      [this, alive = std::weak_ptr<bool>(m_Alive)](CheatCode::CheatCodeParam& entry) {
        // The cheat entry can outlive this object, so the weak flag is tested before any member is
        // touched.
        if (alive.expired() || entry.inputParams.empty()) return;
        SetTestDelayFromText(entry.inputParams.front().value);
      },
      {CheatCode::InputParam{"Second", "10"}});
}

void BaseNotification::SetTestDelayFromText(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  int value = 0;
  // Blank text sets both pointers to the end, giving an empty range that is refused below.
  const char* first = text.data() + (begin == std::string::npos ? text.size() : begin);
  const char* last = text.data() + (end == std::string::npos ? text.size() : end + 1);
  auto [p, ec] = std::from_chars(first, last, value);
  // The number must fill the trimmed text: " 15 " gives 15, while "15s" stops at the s and an
  // overflowing number sets ec.
  if (first == last || ec != std::errc() || p != last) {
    engine::Log::Warning("Set Test Notification: not a whole number of seconds; the delay stays " +
                         std::to_string(CheatCodeShowNotificationTime));
    return;
  }
  CheatCodeShowNotificationTime = value;
}

void BaseNotification::CancelAllNotification() { engine::Log::Warning("Notification: CancelAllNotification"); }

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, TimeSpan, bool, const std::string&) {
  engine::Log::Warning("Notification: ScheduleNotification");
}

void BaseNotification::RequestAuthorization() { engine::Log::Warning("Notification: RequestAuthorization"); }

}  // namespace ZEV
