/*
 * Converts floats to and from text with the charconv functions, which ignore the locale, so the
 * decimal mark is a point everywhere.
 */
#include "services/FloatText.h"

#include <charconv>

namespace ZEV {

std::string FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::optional<float> FloatFromText(std::string_view text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "1.5x" gives nullopt, not 1.5.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace ZEV
