#pragma once
// The anonymous login's body. The device token is never collected, so it always travels as
// "none".
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct LoginRequest {
  std::string uuid;
  std::string platform;
  std::string idfa;
  std::string pseudoId;
  std::string deviceToken = "none";

  static const engine::JsonTable<LoginRequest>& JsonTable() {
    static const auto table = engine::JsonTable<LoginRequest>()
                                  .Field("uuid", &LoginRequest::uuid)
                                  .Field("platform", &LoginRequest::platform)
                                  .Field("idfa", &LoginRequest::idfa)
                                  .Field("pseudoId", &LoginRequest::pseudoId)
                                  .Field("deviceToken", &LoginRequest::deviceToken);
    return table;
  }
};

}  // namespace ZEV
