#pragma once
// The story templates, in the backend's order.
#include <vector>

#include "backend/Response.h"
#include "data/StoryGF.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct StoryGFResponse : Response {
  std::vector<StoryGF> data;

  static const engine::JsonTable<StoryGFResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<StoryGFResponse>().Include(Response::JsonTable()).Field("data", &StoryGFResponse::data);
    return table;
  }
};

}  // namespace ZEV
