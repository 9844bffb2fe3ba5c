#pragma once
// The full name of a type as the game's own type names are written ("ZEV.PlayerSecret"): the
// namespace, a dot and the type name. The memo caches key their entries by it, so two callers that
// name the same type share one entry. Worked out once per type from the compiler's signature text.
#include <string>
#include <string_view>

namespace ZEV {

namespace detail {

template <typename T>
constexpr std::string_view RawTypeSignature() {
  return __PRETTY_FUNCTION__;
}

// Cuts "T = <name>" out of the signature and writes "::" as ".".
inline std::string TypeNameFromSignature(std::string_view signature) {
  constexpr std::string_view MARK = "T = ";
  size_t begin = signature.find(MARK);
  if (begin == std::string_view::npos) return std::string(signature);
  begin += MARK.size();
  size_t end = signature.find_first_of(";]", begin);
  std::string_view name = signature.substr(begin, end == std::string_view::npos ? end : end - begin);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(name[i]);
    }
  }
  return out;
}

}  // namespace detail

template <typename T>
const std::string& TypeFullName() {
  static const std::string s_Name = detail::TypeNameFromSignature(detail::RawTypeSignature<T>());
  return s_Name;
}

}  // namespace ZEV
