#pragma once
// The login answer: the access token, the backend's user id, the version gate's status and the
// switches the backend sets for this run.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct LoginResponse : Response {
  struct M_Data {
    struct M_UserInfo {
      int64_t userID = 0;
      static const engine::JsonTable<M_UserInfo>& JsonTable() {
        static const auto table = engine::JsonTable<M_UserInfo>().Field("userID", &M_UserInfo::userID);
        return table;
      }
    };

    std::string accessToken;
    M_UserInfo userInfo;
    std::string versionStatus;  // "maintain", "force_update", "recommend_update" or anything else
    float minECpm = 0;
    bool storyMode = false;
    bool isFocusChat = false;

    static const engine::JsonTable<M_Data>& JsonTable() {
      static const auto table = engine::JsonTable<M_Data>()
                                    .Field("accessToken", &M_Data::accessToken)
                                    .Field("userInfo", &M_Data::userInfo)
                                    .Field("versionStatus", &M_Data::versionStatus)
                                    .Field("minECpm", &M_Data::minECpm)
                                    .Field("storyMode", &M_Data::storyMode)
                                    .Field("isFocusChat", &M_Data::isFocusChat);
      return table;
    }
  };

  std::optional<M_Data> data;

  static const engine::JsonTable<LoginResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<LoginResponse>().Include(Response::JsonTable()).Field("data", &LoginResponse::data);
    return table;
  }
};

}  // namespace ZEV
