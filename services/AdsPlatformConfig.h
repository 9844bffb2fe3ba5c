#pragma once
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

// One platform's advert ids: the SDK key and a unit id per format.
class AdsPlatformConfig {
public:
  std::string appID;
  std::string interstitialID;
  std::string bannerID;
  std::string rewardID;

  // Ids typed with stray spaces in the editor work as if they had none: trims all four in place.
  void TrimIds();

  static const engine::JsonTable<AdsPlatformConfig>& JsonTable() {
    static const auto table = engine::JsonTable<AdsPlatformConfig>()
                                  .Field("appID", &AdsPlatformConfig::appID)
                                  .Field("interstitialID", &AdsPlatformConfig::interstitialID)
                                  .Field("bannerID", &AdsPlatformConfig::bannerID)
                                  .Field("rewardID", &AdsPlatformConfig::rewardID);
    return table;
  }
};

}  // namespace ZEV
