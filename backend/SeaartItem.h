#pragma once
// One artwork of the outside art search.
#include <optional>
#include <string>

#include "backend/SeaartBanner.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct SeaartItem {
  std::string id;
  std::optional<SeaartBanner> banner;  // an item without one makes its page a failure

  static const engine::JsonTable<SeaartItem>& JsonTable() {
    static const auto table =
        engine::JsonTable<SeaartItem>().Field("id", &SeaartItem::id).Field("banner", &SeaartItem::banner);
    return table;
  }
};

}  // namespace ZEV
