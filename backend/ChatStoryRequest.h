#pragma once
// The body of one story-chat message: the option the player chose in the current story.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct ChatStoryRequest {
  std::string content;
  int64_t botId = 0;
  std::vector<std::string> prevChatList;  // the backend keeps the story's history itself
  int32_t promptId = 0;
  int32_t chatTemplateId = 0;
  int32_t userChatCount = 0;

  static const engine::JsonTable<ChatStoryRequest>& JsonTable() {
    static const auto table = engine::JsonTable<ChatStoryRequest>()
                                  .Field("content", &ChatStoryRequest::content)
                                  .Field("botId", &ChatStoryRequest::botId)
                                  .Field("prevChatList", &ChatStoryRequest::prevChatList)
                                  .Field("promptId", &ChatStoryRequest::promptId)
                                  .Field("chatTemplateId", &ChatStoryRequest::chatTemplateId)
                                  .Field("userChatCount", &ChatStoryRequest::userChatCount);
    return table;
  }
};

}  // namespace ZEV
