/*
 * Converts between tick counts, calendar fields, Unix seconds and ISO text. A value is a tick
 * count plus a Kind that says whether the count is UTC, local or unspecified. Calendar work is
 * left to std::chrono, which counts days from 1970, so ticks are shifted by EPOCH_DAYS on the way
 * in and out. ParseIso checks its fields and then builds the value through FromYmdHms, which
 * checks nothing itself.
 */
#include "engine/io/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Days from tick zero to 1970-01-01, the day std::chrono counts from.
constexpr int64_t EPOCH_DAYS = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;

std::chrono::year_month_day CivilOf(int64_t ticks) {
  // The division drops the time of day; days before 1970 come out negative, which sys_days
  // accepts.
  const int64_t days = ticks / DateTime::TICKS_PER_DAY - EPOCH_DAYS;
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

int64_t TicksOfNow(TimePoint tp) {
  const auto since = std::chrono::duration_cast<DateTime::Ticks>(tp.time_since_epoch());
  return DateTime::UNIX_EPOCH_TICKS + since.count();
}

// Reads exactly count digits, with no sign or space allowed. pos and out change only on success.
bool ReadDigits(std::string_view s, size_t& pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime DateTime::UtcNow() { return DateTime(TicksOfNow(Clock::UtcNow()), Kind::Utc); }

DateTime DateTime::Now() { return DateTime(TicksOfNow(Clock::LocalNow()), Kind::Local); }

std::optional<DateTime> DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t MIN_SECONDS = -UNIX_EPOCH_TICKS / TICKS_PER_SECOND;
  constexpr int64_t MAX_SECONDS = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
  // The limits are compared in seconds, before the multiplication, so a huge input cannot overflow
  // the tick count.
  if (seconds < MIN_SECONDS || seconds > MAX_SECONDS) return std::nullopt;
  return DateTime(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND, Kind::Utc);
}

// The caller must pass a real date. Times beyond their range carry over: 23:59:90 becomes 00:00:30
// on the next day.
DateTime DateTime::FromYmdHms(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  const int64_t days = sys_days{ymd}.time_since_epoch().count() + EPOCH_DAYS;
  const int64_t secs = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return DateTime(days * TICKS_PER_DAY + secs * TICKS_PER_SECOND, kind);
}

DateTime DateTime::ToLocalTime() const {
  // Whatever is not Local is treated as UTC here, so an Unspecified value gets the offset added.
  // ToUniversalTime does the reverse and takes Unspecified as local time.
  if (m_Kind == Kind::Local) return *this;
  const int64_t offset = Clock::LocalOffsetSeconds();
  return DateTime(m_Ticks + offset * TICKS_PER_SECOND, Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_Kind == Kind::Utc) return *this;
  const int64_t offset = Clock::LocalOffsetSeconds();
  return DateTime(m_Ticks - offset * TICKS_PER_SECOND, Kind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  // Half a second before 1970 gives -1, where plain division would give 0.
  const int64_t utc = ToUniversalTime().m_Ticks - UNIX_EPOCH_TICKS;
  // Floor division, so instants before 1970 round towards the past.
  return utc >= 0 ? utc / TICKS_PER_SECOND : -((-utc + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double ticks = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
  // Tested while still a double, because converting a double too large for int64_t is undefined. A
  // step as long as the whole range goes straight to its end.
  if (ticks >= static_cast<double>(MAX_TICKS)) return DateTime(MAX_TICKS, m_Kind);
  if (ticks <= -static_cast<double>(MAX_TICKS)) return DateTime(0, m_Kind);
  return DateTime(m_Ticks + static_cast<int64_t>(ticks), m_Kind);
}

int DateTime::DayOfYear() const {
  using namespace std::chrono;
  const auto ymd = CivilOf(m_Ticks);
  const sys_days first{ymd.year() / January / 1};
  // 1 January is day 1, hence the added one; 1 February is 31 + 1 = 32.
  return static_cast<int>((sys_days{ymd} - first).count()) + 1;
}

std::string DateTime::ToIsoString() const {
  const auto ymd = CivilOf(m_Ticks);
  const int64_t inDay = m_Ticks % TICKS_PER_DAY;
  const int64_t secs = inDay / TICKS_PER_SECOND;
  int64_t fraction = inDay % TICKS_PER_SECOND;
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                        static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60),
                        static_cast<int>(secs % 60));
  std::string out(buf, static_cast<size_t>(n));
  if (fraction != 0) {
    char frac[16];
    // Padded to seven digits before the trailing zeros go, since leading zeros carry the value:
    // 5000000 ticks print as ".5", and 1234 as ".0001234".
    std::snprintf(frac, sizeof frac, "%07lld", static_cast<long long>(fraction));
    std::string f(frac);
    while (!f.empty() && f.back() == '0') f.pop_back();
    out += '.';
    out += f;
  }
  // An Unspecified value gets no suffix, and ParseIso reads such text back as Unspecified.
  if (m_Kind == Kind::Utc) {
    out += 'Z';
  } else if (m_Kind == Kind::Local) {
    int64_t offset = Clock::LocalOffsetSeconds() / 60;
    // The sign is taken before the split into hours and minutes. -210 minutes prints as "-03:30",
    // and -30 would lose its sign in the division, since its hour part is 0.
    const char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, static_cast<int>(offset / 60), static_cast<int>(offset % 60));
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  if (!ReadDigits(s, pos, 4, y) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
      !ReadDigits(s, pos, 2, d))
    return std::nullopt;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    if (!ReadDigits(s, pos, 2, h) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, mi)) return std::nullopt;
    // Seconds may be left out, but a colon after the minutes must be followed by two digits. The
    // comma steps over the colon before reading them.
    if (pos < s.size() && s[pos] == ':' && !(++pos, ReadDigits(s, pos, 2, se))) return std::nullopt;
  }
  int64_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      // Digits after the seventh are below one tick: they are read but dropped, not rounded.
      if (digits < 7) fraction = fraction * 10 + (s[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction up to ticks: ".25" reads as 25 and is multiplied by ten five times,
    // giving 2500000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  // 24:00 and a leap second (:60) are refused. The month is checked here, the day against its
  // month by ok() below, which turns down 30 February.
  if (y < 1 || mo < 1 || mo > 12 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return std::nullopt;
  Kind kind = Kind::Unspecified;
  int64_t offsetSeconds = 0;
  bool hasOffset = false;
  if (pos < s.size()) {
    if (s[pos] == 'Z') {
      kind = Kind::Utc;
      ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
      const int sign = s[pos] == '-' ? -1 : 1;
      ++pos;
      int oh = 0, om = 0;
      if (!ReadDigits(s, pos, 2, oh)) return std::nullopt;
      // The colon is optional, so "+0230" and "+02:30" read alike, but the minutes are required.
      if (pos < s.size() && s[pos] == ':') ++pos;
      if (!ReadDigits(s, pos, 2, om)) return std::nullopt;
      offsetSeconds = sign * (int64_t{oh} * 3600 + int64_t{om} * 60);
      hasOffset = true;
    }
  }
  // Anything left over after the suffix makes the whole text invalid.
  if (pos != s.size()) return std::nullopt;
  DateTime t = FromYmdHms(y, mo, d, h, mi, se, kind);
  t = DateTime(t.m_Ticks + fraction, kind);
  if (hasOffset) {
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC. The result comes back in
    // this machine's local time with Kind Local, so the offset in the text is not kept.
    DateTime utc(t.m_Ticks - offsetSeconds * TICKS_PER_SECOND, Kind::Utc);
    return utc.ToLocalTime();
  }
  return t;
}

// Leaves out the fraction and the Kind, so a UTC and a local value with the same ticks print
// alike.
std::string DateTime::ToString() const {
  const auto ymd = CivilOf(m_Ticks);
  const int64_t secs = m_Ticks % TICKS_PER_DAY / TICKS_PER_SECOND;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(secs / 3600),
                static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  return buf;
}

}  // namespace engine
