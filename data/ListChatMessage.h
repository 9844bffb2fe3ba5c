#pragma once
// One companion's chat as older versions kept it inside the player record; only the start-up
// migration reads it.
#include <cstdint>
#include <vector>

#include "data/ChatMessage.h"
#include "engine/io/Json.h"

namespace ZEV {

class ListChatMessage {
public:
  int64_t botId = 0;
  std::vector<ChatMessage> data;
  int32_t countSent = 0;

  static const engine::JsonTable<ListChatMessage>& JsonTable() {
    static const auto table = engine::JsonTable<ListChatMessage>()
                                  .Field("botId", &ListChatMessage::botId)
                                  .Field("data", &ListChatMessage::data)
                                  .Field("countSent", &ListChatMessage::countSent);
    return table;
  }
};

}  // namespace ZEV
