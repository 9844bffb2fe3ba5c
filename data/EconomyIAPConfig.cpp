/*
 * Finds an entry's price by currency and binds the entry to JSON.
 */
#include "data/EconomyIAPConfig.h"

namespace ZEV {

// The result points into prices, so it dies when that list changes.
const EconomyCurrency* EconomyIAPConfig::FindPrice(PlayerSecret::CurrencyType currency) const {
  for (const auto& p : prices)
    if (p.currency == currency) return &p;
  return nullptr;
}

const engine::JsonTable<EconomyIAPConfig>& EconomyIAPConfig::JsonTable() {
  static const auto table =
      engine::JsonTable<EconomyIAPConfig>().Field("code", &EconomyIAPConfig::code).Field("prices", &EconomyIAPConfig::prices);
  return table;
}

}  // namespace ZEV
