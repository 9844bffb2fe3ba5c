#pragma once
// Text cutting between markers (exact character comparison, no culture) and memoised number text.
#include <string>
#include <string_view>
#include <unordered_map>

namespace ZEV {

class StringHelper {
public:
  // Removes the first start marker, what follows it and the first end marker after it; the text
  // comes back unchanged when a marker is missing or nothing lies between them.
  static std::string RemoveBetweenString(std::string_view text, std::string_view start,
                                         std::string_view end);
  static std::string RemoveBetweenParenthesis(std::string_view text) {
    return RemoveBetweenString(text, "(", ")");
  }
  // The text between the first start marker and the first end marker after it (with both markers
  // when includeStartEndString); an empty end marker means to the end; "" when a marker is missing.
  static std::string GetBetweenString(std::string_view text, std::string_view start,
                                      std::string_view end, bool includeStartEndString);
  // The text without surrounding white space.
  static std::string Trim(std::string_view text);
  // Decimal text of number, made once per value.
  static const std::string& GetNumber(int number);

private:
  static inline std::unordered_map<int, std::string> s_MapNumber;
};

}  // namespace ZEV
