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

  // An option with nothing to say (empty or white space) is never offered.
  bool IsOptionError() const { return content.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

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
