#pragma once
#include "engine/io/JsonTable.h"
#include "services/AdsConfig.h"

namespace ZEV {

// An advert network's ids with the eCPM it is expected to earn.
class EcpmAdConfig {
public:
  AdsConfig Config;
  double Ecpm = 0;

  static const engine::JsonTable<EcpmAdConfig>& JsonTable() {
    static const auto table =
        engine::JsonTable<EcpmAdConfig>().Field("Config", &EcpmAdConfig::Config).Field("Ecpm", &EcpmAdConfig::Ecpm);
    return table;
  }
};

}  // namespace ZEV
