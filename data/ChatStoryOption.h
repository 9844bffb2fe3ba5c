#pragma once
// One story-mode reply option as the backend sends it; the player record keeps the last ones
// received per companion.
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace ZEV {

class ChatStoryOption {
public:
  int32_t id = 0;
  std::string type;
  std::string content;
  int32_t parentId = 0;
  int32_t promptId = 0;

  static const engine::JsonTable<ChatStoryOption>& JsonTable() {
    static const auto table = engine::JsonTable<ChatStoryOption>()
                                  .Field("id", &ChatStoryOption::id)
                                  .Field("type", &ChatStoryOption::type)
                                  .Field("content", &ChatStoryOption::content)
                                  .Field("parentId", &ChatStoryOption::parentId)
                                  .Field("promptId", &ChatStoryOption::promptId);
    return table;
  }
};

}  // namespace ZEV
