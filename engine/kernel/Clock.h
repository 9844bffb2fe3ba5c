#pragma once
// The wall clock (dates, "now", time zones) behind an interface, so tests can set it.
#include <chrono>
#include <memory>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

class ClockSource {
public:
  virtual ~ClockSource() = default;
  virtual TimePoint UtcNow() const = 0;
  // Offset of local time from UTC at the given moment, in seconds.
  virtual int64_t LocalOffsetSeconds(TimePoint at) const = 0;
};

// A clock a test sets and moves by hand.
class ManualClockSource : public ClockSource {
public:
  explicit ManualClockSource(TimePoint now = TimePoint{}, int64_t offsetSeconds = 0)
      : m_Now(now), m_Offset(offsetSeconds) {}
  TimePoint UtcNow() const override { return m_Now; }
  int64_t LocalOffsetSeconds(TimePoint) const override { return m_Offset; }
  void Set(TimePoint now) { m_Now = now; }
  void Advance(std::chrono::seconds s) { m_Now += s; }
  void SetOffset(int64_t seconds) { m_Offset = seconds; }

private:
  TimePoint m_Now;
  int64_t m_Offset;
};

class Clock {
public:
  static TimePoint UtcNow();
  static TimePoint LocalNow();  // UtcNow shifted by the local offset
  static int64_t LocalOffsetSeconds();
  static int64_t UnixSeconds();  // UtcNow as Unix seconds
  // Replaces the source (null restores the system clock).
  static void SetSource(std::shared_ptr<ClockSource> source);
  static ClockSource& Source();
};

}  // namespace engine
