#pragma once
// The picture of an outside artwork; only the URL is read.
#include <cstdint>
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct SeaartBanner {
  std::string url;
  int32_t nsfw = 0;

  static const engine::JsonTable<SeaartBanner>& JsonTable() {
    static const auto table =
        engine::JsonTable<SeaartBanner>().Field("url", &SeaartBanner::url).Field("nsfw", &SeaartBanner::nsfw);
    return table;
  }
};

}  // namespace ZEV
