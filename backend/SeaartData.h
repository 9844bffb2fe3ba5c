#pragma once
// One page of the outside art search.
#include <optional>
#include <vector>

#include "backend/SeaartItem.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct SeaartData {
  std::optional<std::vector<SeaartItem>> items;

  static const engine::JsonTable<SeaartData>& JsonTable() {
    static const auto table = engine::JsonTable<SeaartData>().Field("items", &SeaartData::items);
    return table;
  }
};

}  // namespace ZEV
