#pragma once
#include "engine/io/JsonTable.h"
#include "services/OguryAdsPlatformConfig.h"

namespace ZEV {

// The thumbnail advert network's ids per platform; carried in the configuration, read by nothing.
class OguryAdsConfig {
public:
  OguryAdsPlatformConfig android;
  OguryAdsPlatformConfig ios;

  static const engine::JsonTable<OguryAdsConfig>& JsonTable() {
    static const auto table = engine::JsonTable<OguryAdsConfig>()
                                  .Field("android", &OguryAdsConfig::android)
                                  .Field("ios", &OguryAdsConfig::ios);
    return table;
  }
};

}  // namespace ZEV
