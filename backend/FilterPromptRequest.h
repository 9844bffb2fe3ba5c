#pragma once
// The body of the backend's prompt filter.
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct FilterPromptRequest {
  std::string prompt;

  static const engine::JsonTable<FilterPromptRequest>& JsonTable() {
    static const auto table = engine::JsonTable<FilterPromptRequest>().Field("prompt", &FilterPromptRequest::prompt);
    return table;
  }
};

}  // namespace ZEV
