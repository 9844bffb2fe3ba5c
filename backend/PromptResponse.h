/*
 * Reads an answer with a single prompt: the base Response fields plus an optional "data" holding
 * its key and text.
 */
#pragma once
// One suggested prompt for the creation screen.
#include <optional>
#include <string>

#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct PromptResponse : Response {
  // PromptAllResponseData uses this type for its rows, so a change to these fields affects that
  // answer too.
  struct M_Data {
    std::string key;
    std::string stringValue;  // the prompt

    static const engine::JsonTable<M_Data>& JsonTable() {
      static const auto table =
          engine::JsonTable<M_Data>().Field("key", &M_Data::key).Field("stringValue", &M_Data::stringValue);
      return table;
    }
  };

  std::optional<M_Data> data;

  static const engine::JsonTable<PromptResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<PromptResponse>().Include(Response::JsonTable()).Field("data", &PromptResponse::data);
    return table;
  }
};

}  // namespace ZEV
