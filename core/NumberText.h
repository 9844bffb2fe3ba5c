#pragma once
// Number text in the invariant form, whatever the user's locale: shortest round-trip digits with
// a dot ("1.5", "2", "-0.25").
#include <charconv>
#include <string>

namespace ZEV {

inline std::string NumberText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace ZEV
