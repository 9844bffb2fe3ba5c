#pragma once
// A calendar date and time counted in ticks of 100 ns since 0001-01-01 00:00:00, with a kind
// (unspecified, UTC or local). Stored records and the game's clocks use it because it reaches the
// year 1 (the "minimum date" of a fresh record), which std::chrono's nanosecond clock cannot.
// "Now" comes from engine::Clock, so tests move it with a ManualClockSource.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/kernel/Clock.h"

namespace engine {

class DateTime {
public:
  enum class Kind { Unspecified, Utc, Local };
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_DAY = 86'400LL * TICKS_PER_SECOND;
  static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000LL;
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999LL;  // 9999-12-31T23:59:59.9999999

  constexpr DateTime() = default;  // the minimum date, unspecified kind
  // Ticks outside [0, MAX_TICKS] are clamped.
  constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified)
      : m_Ticks(ticks < 0 ? 0 : (ticks > MAX_TICKS ? MAX_TICKS : ticks)), m_Kind(kind) {}

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime UtcNow();
  static DateTime Now();  // local wall time
  // Seconds since 1970-01-01 UTC; nullopt when the instant is outside years 1..9999.
  static std::optional<DateTime> FromUnixSeconds(int64_t seconds);
  static DateTime FromYmdHms(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             Kind kind = Kind::Unspecified);

  constexpr int64_t GetTicks() const { return m_Ticks; }
  constexpr Kind GetKind() const { return m_Kind; }
  // Conversions through the engine clock's local offset; an unspecified time is taken to be of
  // the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  int64_t ToUnixSeconds() const;  // of the UTC instant

  DateTime AddSeconds(double seconds) const;
  // Whole and fractional seconds from other to this (negative when this is earlier).
  double SecondsSince(const DateTime& other) const {
    return static_cast<double>(m_Ticks - other.m_Ticks) / TICKS_PER_SECOND;
  }
  int DayOfYear() const;

  // Round-trip ISO 8601: "2024-03-05T07:08:09.1234567Z"; the fraction is left out when zero and
  // trailing zeros are dropped; "Z" for UTC, the local offset ("+07:00") for local, nothing for
  // unspecified.
  std::string ToIsoString() const;
  // Accepts the form above, a space instead of "T", and no seconds fraction. An offset converts
  // the time to local; "Z" gives UTC; no zone gives unspecified.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "yyyy-MM-dd HH:mm:ss" for log lines.
  std::string ToString() const;

  friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.m_Ticks == b.m_Ticks; }
  friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.m_Ticks <=> b.m_Ticks; }

private:
  int64_t m_Ticks = 0;
  Kind m_Kind = Kind::Unspecified;
};

}  // namespace engine
