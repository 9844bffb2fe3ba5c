#pragma once
// Seconds as a clock text: "dd:hh:mm:ss" down to "ss", each group at least two digits.
#include <cstdint>
#include <string>

#include "core/ITimeService.h"

namespace ZEV {

class TimeModule : public ITimeService {
public:
  static constexpr const char* format = "00";
  static constexpr const char* split = ":";
  static constexpr const char* split2 = " : ";

  int64_t totalSeconds = 0;
  int32_t days = 0;
  int32_t hours = 0;  // within the day
  int32_t minutes = 0;
  int32_t seconds = 0;

  void SetTotalSeconds(int32_t value) override;
  int32_t GetSeconds() override { return seconds; }
  int32_t GetMinutes() override { return minutes; }
  int32_t GetHours() override { return hours; }
  // Only the groups that are not leading zeros (the seconds always).
  std::string GetTimeString(bool withSpace) override;
  // Always hours, minutes and seconds; days in front when there are any.
  std::string GetTimeStringMin3(bool withSpace);
};

}  // namespace ZEV
