/*
 * Judges whether a received price configuration is complete enough to be used.
 */
#include "backend/PaymentConfigResponse.h"

namespace ZEV {

namespace {

bool HasPrice(const EconomyIAPConfig& entry) { return !entry.prices.empty(); }
bool AllHavePrices(const std::vector<EconomyIAPConfig>& list) {
  // Without this check an empty list would pass, as the loop would find nothing unpriced.
  if (list.empty()) return false;
  for (const auto& entry : list)
    if (!HasPrice(entry)) return false;
  return true;
}

}  // namespace

bool PaymentConfigResponse::IsUsable() const {
  if (!data) return false;
  const EconomyConfig& c = *data;
  return AllHavePrices(c.galleryCost) && AllHavePrices(c.slotGirlfriendCost) && c.energyCoolDown > 0 && c.energyMax > 0;
}

}  // namespace ZEV
