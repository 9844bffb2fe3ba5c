#pragma once
// What every paid action costs and the energy rules. The configuration asset holds the default;
// after login the backend's payment configuration replaces the whole object. Missing keys keep the
// constructor's values, so a price entry the backend leaves out is "no price" (null or an empty
// list): callers treat the action as unavailable.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/EconomyIAPConfig.h"
#include "engine/io/Json.h"

namespace ZEV {

class EconomyConfig {
public:
  std::vector<EconomyIAPConfig> galleryCost;  // stored as "gallaryCost"
  std::vector<EconomyIAPConfig> slotGirlfriendCost;
  std::shared_ptr<EconomyIAPConfig> generate1PictureCost;
  std::shared_ptr<EconomyIAPConfig> generate2PictureCost;
  std::shared_ptr<EconomyIAPConfig> chatCostConfig;
  int32_t energyBegining = 5;
  int32_t energyMax = 100;
  int32_t energyCoolDown = 180;
  int32_t energeRefillPerRewardAds = 0;
  std::shared_ptr<EconomyIAPConfig> energyRefillConfig;

  static const engine::JsonTable<EconomyConfig>& JsonTable();
};

}  // namespace ZEV
