/*
 * Answers wall-clock questions through one shared, replaceable source, which starts as the system
 * clock. Each call asks whichever source is current, so replacing it affects later answers at
 * once.
 */
#include "engine/kernel/Clock.h"

#include <ctime>

namespace engine {

namespace {

class SystemClockSource : public ClockSource {
public:
  TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
  int64_t LocalOffsetSeconds(TimePoint at) const override {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // Fills the caller's buffer rather than a shared one; tm_gmtoff then holds the offset at that
    // moment, daylight saving included.
    localtime_r(&t, &local);
    return local.tm_gmtoff;
  }
};

std::shared_ptr<ClockSource>& Current() {
  static std::shared_ptr<ClockSource> s_Source = std::make_shared<SystemClockSource>();
  return s_Source;
}

}  // namespace

TimePoint Clock::UtcNow() { return Current()->UtcNow(); }

TimePoint Clock::LocalNow() {
  // One reading serves both the time and its offset, so the two belong to the same moment.
  auto now = UtcNow();
  return now + std::chrono::seconds(Current()->LocalOffsetSeconds(now));
}

int64_t Clock::LocalOffsetSeconds() { return Current()->LocalOffsetSeconds(UtcNow()); }

int64_t Clock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
  Current() = source ? std::move(source) : std::make_shared<SystemClockSource>();
}

ClockSource& Clock::Source() { return *Current(); }

}  // namespace engine
