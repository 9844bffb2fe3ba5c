#pragma once
// One companion's loaded page: her newest rows, oldest first. Rows are shared objects, so a row
// handed to the chat screen is the row the store later updates (its id after insert, its
// reactions). Each page remembers whether the table held older rows when it was read.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/ChatMessageInfo.h"

namespace ZEV {

class ListChatMessageInfo {
public:
  int64_t botId = 0;
  std::vector<std::shared_ptr<ChatMessageInfo>> data;
  // The companion had older rows in the table than this page held when it was read.
  bool isNeedLoadMoreChat = false;

  ListChatMessageInfo() = default;
  ListChatMessageInfo(int64_t botIdValue, std::vector<std::shared_ptr<ChatMessageInfo>> rows)
      : botId(botIdValue), data(std::move(rows)) {}

  bool IsHaveData() const { return !data.empty(); }
};

}  // namespace ZEV
