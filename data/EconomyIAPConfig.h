#pragma once
// One price entry: an identifier and the alternative prices of the same thing.
#include <string>
#include <vector>

#include "data/EconomyCurrency.h"
#include "engine/io/Json.h"

namespace ZEV {

class EconomyIAPConfig {
public:
  std::string code;
  std::vector<EconomyCurrency> prices;

  EconomyIAPConfig Clone() const { return *this; }
  // The first price (what slot and gallery screens charge), or null: no price.
  const EconomyCurrency* FirstPrice() const { return prices.empty() ? nullptr : &prices.front(); }
  // The first price in that currency, or null: no price.
  const EconomyCurrency* FindPrice(PlayerSecret::CurrencyType currency) const;

  static const engine::JsonTable<EconomyIAPConfig>& JsonTable();
};

}  // namespace ZEV
