/*
 * Tests one price against the player's balance, names currencies for analytics and binds a price
 * to JSON.
 */
#include "data/EconomyCurrency.h"

#include "core/Pool.h"
#include "core/UIGroup.h"

namespace ZEV {

bool EconomyCurrency::isPlayerEnoughCurrency(bool switchUIAfterCheck) const {
  if (s_IsAlwaysAffordable) return true;
  bool enough = true;
  // Equality is enough: a price of 5 passes with a balance of 5 and fails with 4.5. Advert prices
  // skip the balance lookup.
  if (currency != PlayerSecret::CurrencyType::rewardAds) enough = value <= Pool::Get<PlayerSecret>()->GetCurrency(currency);
  if (switchUIAfterCheck && !enough) {
    // The reaction is optional: with no screen group registered the answer is still false.
    if (auto* ui = Pool::Get<UIGroup>()) ui->ShowNotEnoughCurrency(currency);
  }
  return enough;
}

std::string EconomyCurrency::currencyTracking(PlayerSecret::CurrencyType currency) {
  switch (currency) {
    case PlayerSecret::CurrencyType::gold:
      return "Gold";
    case PlayerSecret::CurrencyType::energy:
      return "Energy";
    case PlayerSecret::CurrencyType::rewardAds:
      return "RA";
    default:
      break;
  }
  // A number outside the enum has no name, so its decimal text is returned instead.
  auto name = engine::EnumName(currency);
  return name ? std::string(*name) : std::to_string(static_cast<int32_t>(currency));
}

const engine::JsonTable<EconomyCurrency>& EconomyCurrency::JsonTable() {
  static const auto table = engine::JsonTable<EconomyCurrency>()
                                .Field("currency", &EconomyCurrency::currency)
                                .AsEnumName()
                                .Field("value", &EconomyCurrency::value);
  return table;
}

}  // namespace ZEV
