/*
 * Looks a status up in a fixed table: 402 and 429 give their sentence, while one such as 500
 * empties message and returns false.
 */
#include "backend/RestError.h"

namespace ZEV {

const std::map<int64_t, std::string>& RestError::ErrorList() {
  static const std::map<int64_t, std::string> s_List = {{402, ERROR_BALANCE_NOT_ENOUGH}, {429, ERROR_TOO_MANY_REQUESTS}};
  return s_List;
}

bool RestError::CheckError(int64_t status, std::string& message) {
  auto it = ErrorList().find(status);
  message = it == ErrorList().end() ? std::string{} : it->second;
  return it != ErrorList().end();
}

}  // namespace ZEV
