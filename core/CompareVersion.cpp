/*
 * Each text becomes an array of four numbers, and the public tests differ only in which sign of
 * Compare they accept. An empty result makes them all false, so IsLowerOrEqual is not the opposite
 * of IsHigher when a text is malformed.
 */
#include "core/CompareVersion.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

using Parts = std::array<long long, 4>;  // -1 for a missing third or fourth component

std::optional<Parts> Parse(std::string_view text) {
  Parts parts{-1, -1, -1, -1};
  size_t count = 0;
  size_t pos = 0;
  while (true) {
    size_t dot = text.find('.', pos);
    std::string_view part = text.substr(pos, dot == std::string_view::npos ? dot : dot - pos);
    // The count is checked before the write below, so a fifth component is refused. An empty part
    // covers "", "1..2" and "1.2.".
    if (count == parts.size() || part.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Comparing end with the part's end refuses trailing text such as "3b", and ec catches values
    // too large for int. Negatives must go because -1 marks a missing component.
    if (ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    parts[count++] = value;
    if (dot == std::string_view::npos) break;
    pos = dot + 1;
  }
  if (count < 2) return std::nullopt;
  return parts;
}

// -1, 0 or 1; nullopt (logged) when either text is malformed.
std::optional<int> Compare(std::string_view version, std::string_view compareVersion) {
  auto a = Parse(version);
  auto b = Parse(compareVersion);
  // When both texts are malformed, only the first is logged.
  if (!a || !b) {
    engine::Log::Error("CompareVersion: malformed version \"" +
                       std::string(!a ? version : compareVersion) + "\"");
    return std::nullopt;
  }
  // Numbers are compared, not text, so 1.10 ranks above 1.9.
  for (size_t i = 0; i < a->size(); ++i)
    if ((*a)[i] != (*b)[i]) return (*a)[i] < (*b)[i] ? -1 : 1;
  return 0;
}

}  // namespace

bool CompareVersion::IsHigher(std::string_view v, std::string_view c) {
  auto r = Compare(v, c);
  return r && *r > 0;
}

bool CompareVersion::IsLower(std::string_view v, std::string_view c) {
  auto r = Compare(v, c);
  return r && *r < 0;
}

bool CompareVersion::IsEqual(std::string_view v, std::string_view c) {
  auto r = Compare(v, c);
  return r && *r == 0;
}

bool CompareVersion::IsHigherOrEqual(std::string_view v, std::string_view c) {
  auto r = Compare(v, c);
  return r && *r >= 0;
}

bool CompareVersion::IsLowerOrEqual(std::string_view v, std::string_view c) {
  auto r = Compare(v, c);
  return r && *r <= 0;
}

}  // namespace ZEV
