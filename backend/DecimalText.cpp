/*
 * Rounds a float by editing its decimal text instead of doing arithmetic on it. The sign is set
 * aside first, the digits are cut and carried as one string, and the sign returns only if a
 * nonzero digit is left.
 */
#include "backend/DecimalText.h"

#include <charconv>
#include <cmath>

namespace ZEV {

std::string DecimalText::UpToTwoDecimals(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc{}) return "0";
  std::string text(buffer, end);
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);

  const size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  // The third decimal alone decides: 12.345 splits into "12" and "345", and the '5' turns "1234"
  // into "1235", hence "12.35".
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(std::min<size_t>(fraction.size(), 2), '0');

  // Add one unit in the last kept place, carrying through the fraction into the whole part.
  std::string digits = whole + fraction;
  if (roundUp) {
    size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      // Every digit was a 9: 9.999 leaves "999", which becomes "000" and then "1000".
      if (i == 0) digits.insert(digits.begin(), '1');
    }
  }
  // Counting from the end keeps the point in place when the carry added a digit: "1000" splits
  // into "10" and "00".
  whole = digits.substr(0, digits.size() - fraction.size());
  fraction = digits.substr(digits.size() - fraction.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  std::string out = whole.empty() ? "0" : whole;
  if (!fraction.empty()) out += "." + fraction;
  // A value that rounds to nothing has no sign.
  if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

}  // namespace ZEV
