#pragma once
// Makes request and answer texts safe to log: the access token and chat message texts are
// replaced by a fixed mask (which does not reveal their length), wherever they appear, and a
// long text is cut to its first MAX_LOGGED_BYTES (an answer of megabytes makes no log line of
// megabytes).
#include <string>

namespace ZEV {

class LogMask {
public:
  static inline const std::string MASK = "********";
  static constexpr size_t MAX_LOGGED_BYTES = 2048;
  // The body with the values of secret and message keys masked, and any occurrence of the
  // token itself (when not empty) masked too; over MAX_LOGGED_BYTES, its start (never cut inside
  // a character) followed by a note of its whole size.
  static std::string Body(const std::string& body, const std::string& token);
  static bool IsMaskedKey(const std::string& key);
};

}  // namespace ZEV
