#pragma once
#include "engine/io/JsonTable.h"
#include "services/AdsPlatformConfig.h"

namespace ZEV {

// The second advert network's ids per platform; carried in the configuration, read by nothing.
class AmazonConfig {
public:
  AdsPlatformConfig android;
  AdsPlatformConfig ios;

  static const engine::JsonTable<AmazonConfig>& JsonTable() {
    static const auto table =
        engine::JsonTable<AmazonConfig>().Field("android", &AmazonConfig::android).Field("ios", &AmazonConfig::ios);
    return table;
  }
};

}  // namespace ZEV
