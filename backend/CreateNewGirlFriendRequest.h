#pragma once
// The body that creates a companion from a chosen picture. The prompt is null unless the outside
// art search filtered one in this run.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct CreateNewGirlFriendRequest {
  std::string name;
  int64_t imageId = 0;
  std::string avatarUrl;
  std::string seed;
  std::optional<std::string> prompt;
  int32_t personaKey = -1;

  static const engine::JsonTable<CreateNewGirlFriendRequest>& JsonTable() {
    using R = CreateNewGirlFriendRequest;
    static const auto table = engine::JsonTable<R>()
                                  .Field("name", &R::name)
                                  .Field("imageId", &R::imageId)
                                  .Field("avatarUrl", &R::avatarUrl)
                                  .Field("seed", &R::seed)
                                  .Field("prompt", &R::prompt)
                                  .Field("personaKey", &R::personaKey);
    return table;
  }
};

}  // namespace ZEV
