#pragma once
// One price: a currency and an amount. In JSON the currency is always its name.
#include <string>

#include "data/PlayerSecret.h"
#include "engine/io/Json.h"

namespace ZEV {

class EconomyCurrency {
public:
  PlayerSecret::CurrencyType currency = PlayerSecret::CurrencyType::gold;
  float value = 0;  // for rewardAds one watched advert; not compared

  // Whether the player can pay this price (a rewarded-advert price always). When not and
  // switchUIAfterCheck, the screen group shows its not-enough-currency reaction.
  bool isPlayerEnoughCurrency(bool switchUIAfterCheck) const;
  // The currency's name in analytics events: "Gold", "Energy", "RA", else its value name.
  static std::string currencyTracking(PlayerSecret::CurrencyType currency);

  // Test switch: every price is affordable (the editor's shortcut). Off in the game.
  static inline bool s_IsAlwaysAffordable = false;

  static const engine::JsonTable<EconomyCurrency>& JsonTable();
};

}  // namespace ZEV
