#pragma once
// The answer of the outside art search.
#include <optional>

#include "backend/Response.h"
#include "backend/SeaartData.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct SeaartResponse : Response {
  std::optional<SeaartData> data;

  static const engine::JsonTable<SeaartResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<SeaartResponse>().Include(Response::JsonTable()).Field("data", &SeaartResponse::data);
    return table;
  }
};

}  // namespace ZEV
