#pragma once
// The answer to a chat or story-chat message.
#include <optional>

#include "backend/ChatData.h"
#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct ChatResponse : Response {
  std::optional<ChatData> data;

  static const engine::JsonTable<ChatResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<ChatResponse>().Include(Response::JsonTable()).Field("data", &ChatResponse::data);
    return table;
  }
};

}  // namespace ZEV
