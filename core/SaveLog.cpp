/*
 * Turns engine log lines into time-stamped records in one static list. While the capture runs,
 * each line goes from the subscription to OnLogMessage and on to AddLog, which filters it and
 * trims the list.
 */
#include "core/SaveLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/kernel/Clock.h"

namespace ZEV {

namespace {

// Words that mark a line as carrying a credential, compared without case.
constexpr std::array<std::string_view, 14> SECRET_MARKERS = {
    "token",      "bearer",      "authorization", "api_key",    "api-key",
    "apikey",     "secret",      "password",      "passwd",     "private_key",
    "access_key", "cipher_key",  "cipherkey",     "x-api-key",
};

bool ContainsNoCase(std::string_view text, std::string_view word) {
  auto it = std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

}  // namespace

// Matches anywhere in the line, inside longer words too, so "Tokens: 5" is also dropped.
bool SaveLog::CarriesSecret(std::string_view line) {
  for (std::string_view marker : SECRET_MARKERS)
    if (ContainsNoCase(line, marker)) return true;
  return false;
}

void SaveLog::AddLog(Logs log) {
  // A marker in either text drops the whole record, not just the matching part.
  if (CarriesSecret(log.condition) || CarriesSecret(log.stackTrace)) return;
  listLogs.push_back(std::move(log));
  while (listLogs.size() > MAX_LINES) listLogs.pop_front();
}

std::string SaveLog::LocalTimeText() {
  using namespace std::chrono;
  auto local = engine::Clock::LocalNow();
  // Rounding down to midnight leaves a remainder from 0 up to 24 hours, which hh_mm_ss splits.
  auto days = floor<std::chrono::days>(local);
  year_month_day ymd{days};
  hh_mm_ss hms{floor<seconds>(local - days)};
  char text[32];
  std::snprintf(text, sizeof(text), "%02u/%02u/%04d %02d:%02d:%02d", unsigned(ymd.month()),
                unsigned(ymd.day()), int(ymd.year()), int(hms.hours().count()),
                int(hms.minutes().count()), int(hms.seconds().count()));
  return text;
}

void SaveLog::OnLogMessage(const std::string& message, const std::string& stackTrace,
                           engine::LogType type) {
  AddLog(Logs{message, stackTrace, type, LocalTimeText()});
}

void SaveLog::StartCapture() {
  // An id of 0 means not subscribed; without this check a second start would record each line
  // twice.
  if (s_SubscriptionId != 0) return;
  s_SubscriptionId = engine::Log::Subscribe(&SaveLog::OnLogMessage);
}

// Ends the subscription only; the records gathered so far stay in the list.
void SaveLog::StopCapture() {
  if (s_SubscriptionId == 0) return;
  engine::Log::Unsubscribe(s_SubscriptionId);
  s_SubscriptionId = 0;
}

}  // namespace ZEV
