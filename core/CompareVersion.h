#pragma once
// Compares version texts of two to four dot-separated non-negative integers, component by
// component from the left; a missing third or fourth component ranks below any present value
// (1.2 < 1.2.0). A malformed text is logged and every comparison with it is false.
#include <string_view>

namespace ZEV {

class CompareVersion {
public:
  static bool IsHigher(std::string_view version, std::string_view compareVersion);
  static bool IsLower(std::string_view version, std::string_view compareVersion);
  static bool IsEqual(std::string_view version, std::string_view compareVersion);
  static bool IsHigherOrEqual(std::string_view version, std::string_view compareVersion);
  static bool IsLowerOrEqual(std::string_view version, std::string_view compareVersion);
};

}  // namespace ZEV
