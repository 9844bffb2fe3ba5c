/*
 * Reads the answer that lists the prompts: the base Response fields plus "data", which stays
 * optional.
 */
#pragma once
// The answer with every suggested prompt.
#include <optional>

#include "backend/PromptAllResponseData.h"
#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct PromptAllResponse : Response {
  std::optional<PromptAllResponseData> data;

  static const engine::JsonTable<PromptAllResponse>& JsonTable() {
    // Built on the first call and reused by later ones.
    static const auto table =
        engine::JsonTable<PromptAllResponse>().Include(Response::JsonTable()).Field("data", &PromptAllResponse::data);
    return table;
  }
};

}  // namespace ZEV
