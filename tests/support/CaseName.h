#pragma once
// Readable names for parameterised cases, so a case has the same name in every build tree and
// `ctest -R` can repeat it: letters and digits are kept, every other run of characters becomes
// one '_'. Pass the parts that tell the cases apart.
#include <cctype>
#include <string>

namespace sorrel_test {

inline std::string CaseName(const std::string& text) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "Empty" : name;
}

}  // namespace sorrel_test
