#pragma once
// Numbers as the picture records keep them: the format "0.##" of the invariant culture. At most
// two decimals, trailing zeros dropped, "." as the mark, halves rounded away from zero. Rounding
// works on the value's shortest decimal form, as people read it, so 12.345f gives "12.35" even
// though the nearest float is 12.3449993...
#include <string>

namespace ZEV {

class DecimalText {
public:
  static std::string UpToTwoDecimals(float value);
};

}  // namespace ZEV
