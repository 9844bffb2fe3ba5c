#pragma once
// The answer to a chat-history request: one page of the companion's rows, newest first.
#include <optional>

#include "backend/Response.h"
#include "data/GetChatData.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct GetChatResponse : Response {
  std::optional<GetChatData> data;

  static const engine::JsonTable<GetChatResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<GetChatResponse>().Include(Response::JsonTable()).Field("data", &GetChatResponse::data);
    return table;
  }
};

}  // namespace ZEV
