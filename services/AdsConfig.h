#pragma once
#include "engine/io/JsonTable.h"
#include "services/AdsPlatformConfig.h"

namespace ZEV {

// An advert network's ids per platform.
class AdsConfig {
public:
  AdsPlatformConfig android;
  AdsPlatformConfig ios;

  // The record of the running platform: android on Android, ios everywhere else.
  AdsPlatformConfig& ForPlatform(bool isAndroid) { return isAndroid ? android : ios; }

  static const engine::JsonTable<AdsConfig>& JsonTable() {
    static const auto table =
        engine::JsonTable<AdsConfig>().Field("android", &AdsConfig::android).Field("ios", &AdsConfig::ios);
    return table;
  }
};

}  // namespace ZEV
