/*
 * Splits a number of seconds into day, hour, minute and second groups and joins them as clock
 * text. SetTotalSeconds must run first, since both text methods read the stored groups and do not
 * look at totalSeconds.
 */
#include "core/TimeModule.h"

#include <cstdio>
#include <initializer_list>

namespace ZEV {

namespace {

std::string Join(std::initializer_list<int32_t> groups, bool withSpace) {
  std::string out;
  for (int32_t g : groups) {
    if (!out.empty()) out += withSpace ? TimeModule::split2 : TimeModule::split;
    // "00" as the format: the sign comes before the two digits (-5 is "-05").
    char buf[16];
    // Widening to long long before negating keeps the smallest int32 value from overflowing.
    std::snprintf(buf, sizeof buf, g < 0 ? "-%02lld" : "%02lld", g < 0 ? -static_cast<long long>(g) : static_cast<long long>(g));
    out += buf;
  }
  return out;
}

}  // namespace

void TimeModule::SetTotalSeconds(int32_t value) {
  totalSeconds = value;
  days = value / 86400;
  // For 93784, days is 1 and value / 3600 is 26, so hours is 2; with 3 minutes and 4 seconds the
  // text is "01:02:03:04".
  hours = value / 3600 - 24 * days;
  minutes = (value % 3600) / 60;
  seconds = value % 60;
}

std::string TimeModule::GetTimeString(bool withSpace) {
  if (days >= 1) return Join({days, hours, minutes, seconds}, withSpace);
  if (hours >= 1) return Join({hours, minutes, seconds}, withSpace);
  if (minutes >= 1) return Join({minutes, seconds}, withSpace);
  return Join({seconds}, withSpace);
}

std::string TimeModule::GetTimeStringMin3(bool withSpace) {
  if (days >= 1) return Join({days, hours, minutes, seconds}, withSpace);
  return Join({hours, minutes, seconds}, withSpace);
}

}  // namespace ZEV
