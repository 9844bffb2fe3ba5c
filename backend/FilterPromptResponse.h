#pragma once
// The prompt as the backend filtered it (banned words taken out).
#include <string>

#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct FilterPromptResponse : Response {
  std::string data;

  static const engine::JsonTable<FilterPromptResponse>& JsonTable() {
    static const auto table = engine::JsonTable<FilterPromptResponse>()
                                  .Include(Response::JsonTable())
                                  .Field("data", &FilterPromptResponse::data);
    return table;
  }
};

}  // namespace ZEV
