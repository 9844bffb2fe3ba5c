#pragma once
// Makes request and answer texts safe to log: the access token and chat message texts are
// replaced by a fixed mask (which does not reveal their length), wherever they appear.
#include <string>

namespace ZEV {

class LogMask {
public:
  static inline const std::string MASK = "********";
  // The body with the values of secret and message keys masked, and any occurrence of the
  // token itself (when not empty) masked too.
  static std::string Body(const std::string& body, const std::string& token);
  static bool IsMaskedKey(const std::string& key);
};

}  // namespace ZEV
