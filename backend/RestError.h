#pragma once
// The HTTP statuses whose meaning the player is told in words, and those words.
#include <cstdint>
#include <map>
#include <string>

namespace ZEV {

class RestError {
public:
  static inline const std::string ERROR_BALANCE_NOT_ENOUGH = "You do not have enough balance to do this action";
  static inline const std::string ERROR_TOO_MANY_REQUESTS = "Too Many Requests";

  static const std::map<int64_t, std::string>& ErrorList();
  // True with the table's message when the status is in the table; false and "" otherwise.
  static bool CheckError(int64_t status, std::string& message);
};

}  // namespace ZEV
