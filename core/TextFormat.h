#pragma once
// Numbers and times as the screens show them, the same whatever the user's locale: the invariant
// general format of up to seven significant digits, time spans of whole seconds, and decimal text
// read without the locale.
#include <optional>
#include <string>
#include <string_view>

namespace ZEV {

class TextFormat {
public:
  // Up to seven significant digits, no trailing zeros, scientific with "E" and a signed two-digit
  // exponent from ten million on or below 0.0001: "20", "2.5", "1234567", "1.234568E+07".
  static std::string General(float value);
  // The whole seconds (fraction cut off) as "hh:mm:ss", the hours within the day: 3725 -> "01:02:05",
  // 90000 -> "01:00:00". A negative time shows as "00:00:00".
  static std::string HoursMinutesSeconds(float seconds);
  // The minutes within the hour and the whole seconds as "mm:ss": 179.6 -> "02:59".
  static std::string MinutesSeconds(float seconds);
  // A finite decimal number (sign, digits, point, exponent; spaces around allowed); none for
  // anything else, letters and empty text included.
  static std::optional<double> ParseDecimal(std::string_view text);
};

}  // namespace ZEV
