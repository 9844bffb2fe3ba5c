#pragma once
// Every suggested prompt, in the backend's order.
#include <vector>

#include "backend/PromptResponse.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct PromptAllResponseData {
  std::vector<PromptResponse::M_Data> rows;

  static const engine::JsonTable<PromptAllResponseData>& JsonTable() {
    static const auto table = engine::JsonTable<PromptAllResponseData>().Field("rows", &PromptAllResponseData::rows);
    return table;
  }
};

}  // namespace ZEV
