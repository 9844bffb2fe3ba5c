/*
 * Cuts text by searching for markers and keeps the decimal text of integers in a shared map. The
 * cutting functions take views and return new strings, so their results do not depend on the input
 * staying alive. GetNumber instead returns a reference into the map.
 */
#include "core/StringHelper.h"

#include <charconv>

namespace ZEV {

std::string StringHelper::RemoveBetweenString(std::string_view text, std::string_view start,
                                               std::string_view end) {
  size_t s = text.find(start);
  if (s == std::string_view::npos) return std::string(text);
  size_t a = s + start.size();
  // The search starts behind the start marker, so an earlier end marker is ignored and both
  // markers may be the same text.
  size_t e = text.find(end, a);
  // With "(" and ")", "a(b)c" gives s=1, a=2, e=3 and becomes "ac"; "a()c" has e equal to a and
  // stays as it is.
  if (e == std::string_view::npos || e <= a) return std::string(text);
  std::string out(text.substr(0, s));
  out.append(text.substr(e + end.size()));
  return out;
}

std::string StringHelper::Trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::string StringHelper::GetBetweenString(std::string_view text, std::string_view start,
                                           std::string_view end, bool includeStartEndString) {
  size_t s = text.find(start);
  if (s == std::string_view::npos) return "";
  size_t a = s + start.size();
  size_t e = end.empty() ? text.size() : text.find(end, a);
  if (e == std::string_view::npos) return "";
  // For "x[12]y" with "[" and "]", s=1 and e=4, so four characters from s give "[12]"; without the
  // markers it is "12".
  if (includeStartEndString) return std::string(text.substr(s, e + end.size() - s));
  return std::string(text.substr(a, e - a));
}

const std::string& StringHelper::GetNumber(int number) {
  auto it = s_MapNumber.find(number);
  if (it != s_MapNumber.end()) return it->second;
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof(digits), number);
  // to_chars writes no terminator, so the string ends at result.ptr. References to unordered_map
  // elements survive rehashing, and nothing here erases entries, so earlier results stay valid as
  // the map grows.
  return s_MapNumber.emplace(number, std::string(digits, result.ptr)).first->second;
}

}  // namespace ZEV
