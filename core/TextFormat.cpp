/*
 * Turns floats into display text and decimal text back into numbers. The number conversions go
 * through to_chars and from_chars, which ignore the locale. Both time formats first pass through
 * WholeSeconds, which maps unusable input to 0, then split the total into groups for TwoDigits to
 * print.
 */
#include "core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace ZEV {

namespace {

constexpr int64_t SECONDS_PER_DAY = 24 * 3600;

int64_t WholeSeconds(float seconds) {
  if (!(seconds > 0)) return 0;  // negative and not-a-number
  // Converting a float outside the int64 range is undefined, so infinity and huge values count as
  // 0 before the cast.
  if (seconds >= 9.0e15f) return 0;
  return static_cast<int64_t>(seconds);
}

// Callers pass hours below 24 and the other groups below 60, so the int casts lose nothing and the
// text fits the buffer.
std::string TwoDigits(int64_t hours, int64_t minutes, int64_t seconds, bool withHours) {
  char buffer[16];
  if (withHours)
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
  else
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds));
  return buffer;
}

}  // namespace

std::string TextFormat::General(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // negative zero too
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  // Not-a-number and infinity have returned already, so an 'e' here can only be the exponent mark:
  // 12345678 arrives as "1.234568e+07".
  if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

std::string TextFormat::HoursMinutesSeconds(float seconds) {
  // 93784 s leaves 7384 after the whole day is taken off, which shows as "02:03:04".
  const int64_t total = WholeSeconds(seconds) % SECONDS_PER_DAY;
  return TwoDigits(total / 3600, total / 60 % 60, total % 60, true);
}

std::string TextFormat::MinutesSeconds(float seconds) {
  const int64_t total = WholeSeconds(seconds);
  // Whole hours are dropped, not carried into the minutes: 3725 s shows as "02:05".
  return TwoDigits(0, total / 60 % 60, total % 60, false);
}

std::optional<double> TextFormat::ParseDecimal(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The end check refuses partly read text such as "12px" or "1,5". from_chars also reads "inf"
  // and "nan", which the finite check turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace ZEV
