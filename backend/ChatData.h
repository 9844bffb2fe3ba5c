#pragma once
// One chat exchange as the backend answers it: the stored message, its price and the companion's
// reply with its options.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ChatStoryOption.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct ChatData {
  int64_t id = 0;
  std::string content;
  int64_t botId = 0;
  float price = 0;
  std::string responseMessage;  // option lines included
  std::vector<ChatStoryOption> responseOptions;
  std::string convertedMessage;  // filled by the chat screen, not by the backend

  // content with every "{girl_name}" and every "{user_name}" replaced by name.
  static std::string GetContentWithName(const std::string& content, const std::string& name);

  static const engine::JsonTable<ChatData>& JsonTable() {
    static const auto table = engine::JsonTable<ChatData>()
                                  .Field("id", &ChatData::id)
                                  .Field("content", &ChatData::content)
                                  .Field("botId", &ChatData::botId)
                                  .Field("price", &ChatData::price)
                                  .Field("responseMessage", &ChatData::responseMessage)
                                  .Field("responseOptions", &ChatData::responseOptions)
                                  .Field("convertedMessage", &ChatData::convertedMessage);
    return table;
  }
};

}  // namespace ZEV
