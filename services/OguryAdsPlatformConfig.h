/*
 * Adds a thumbnail id to the ids in AdsPlatformConfig and maps them all to JSON.
 */
#pragma once
#include <string>

#include "engine/io/JsonTable.h"
#include "services/AdsPlatformConfig.h"

namespace ZEV {

// One platform's ids of the thumbnail advert network.
class OguryAdsPlatformConfig : public AdsPlatformConfig {
public:
  std::string thumbnailID;

  static const engine::JsonTable<OguryAdsPlatformConfig>& JsonTable() {
    // Include takes over the base class's fields, so they sit beside thumbnailID in the same JSON
    // object.
    static const auto table = engine::JsonTable<OguryAdsPlatformConfig>()
                                  .Include(AdsPlatformConfig::JsonTable())
                                  .Field("thumbnailID", &OguryAdsPlatformConfig::thumbnailID);
    return table;
  }
};

}  // namespace ZEV
