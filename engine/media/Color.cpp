/*
 * Turns colour text into float channels: a leading # selects the hex path, anything else is looked
 * up in a small table of names. Unreadable text gives an empty result, not a default colour.
 */
#include "engine/media/Color.h"

#include <array>
#include <utility>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lowers only a, so b must already be lower case, as the names in Parse's table are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] == '#') {
    std::string_view hex = text.substr(1);
    // Checking all digits first lets the lambdas below use HexDigit without meeting its -1.
    for (char c : hex)
      if (HexDigit(c) < 0) return std::nullopt;
    auto pair = [&](size_t i) { return static_cast<uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])); };
    // Times 17 repeats the digit: A is 10, giving 170, the same as AA, and F gives the full 255.
    auto single = [&](size_t i) { return static_cast<uint8_t>(HexDigit(hex[i]) * 17); };
    if (hex.size() == 3) return FromBytes(single(0), single(1), single(2));
    if (hex.size() == 4) return FromBytes(single(0), single(1), single(2), single(3));
    if (hex.size() == 6) return FromBytes(pair(0), pair(2), pair(4));
    if (hex.size() == 8) return FromBytes(pair(0), pair(2), pair(4), pair(6));
    // Valid digits of another length, including a lone #, are unreadable too.
    return std::nullopt;
  }
  static constexpr std::array<std::pair<std::string_view, Color>, 14> NAMED = {{
      {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},      {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
  }};
  for (const auto& [name, color] : NAMED)
    if (EqualsIgnoreCase(text, name)) return color;
  return std::nullopt;
}

}  // namespace engine
