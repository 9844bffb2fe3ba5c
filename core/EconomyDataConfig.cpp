/*
 * Looks up slot prices in the configuration held by the asset and maps that configuration to the
 * asset's "config" JSON key.
 */
#include "core/EconomyDataConfig.h"

#include <algorithm>

#include "engine/kernel/Log.h"

namespace ZEV {

const EconomyIAPConfig* EconomyDataConfig::NewGFCost(int32_t slotIndex) const {
  const auto& costs = config.slotGirlfriendCost;
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= costs.size()) {
    engine::Log::Warning("no price for companion slot " + std::to_string(slotIndex));
    return nullptr;
  }
  // Points into config's own list, so the pointer must not be kept once config is replaced.
  return &costs[static_cast<size_t>(slotIndex)];
}

const EconomyIAPConfig* EconomyDataConfig::GalleryCost(int32_t slotIndex) const {
  const auto& costs = config.galleryCost;
  if (costs.empty() || slotIndex < 0) {
    engine::Log::Warning("no price for gallery slot " + std::to_string(slotIndex));
    return nullptr;
  }
  // Clamps to the last entry: with 3 prices, slot 7 reads index 2. The empty check above keeps
  // size() - 1 from wrapping around.
  return &costs[std::min(static_cast<size_t>(slotIndex), costs.size() - 1)];
}

const engine::JsonTable<EconomyDataConfig>& EconomyDataConfig::JsonTable() {
  static const auto table = engine::JsonTable<EconomyDataConfig>().Field("config", &EconomyDataConfig::config);
  return table;
}

}  // namespace ZEV
