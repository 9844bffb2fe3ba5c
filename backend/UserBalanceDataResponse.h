#pragma once
// One currency of the wallet answer. A currency name this client does not know reads as no
// currency, so that entry is skipped instead of being taken for gold.
#include <cstdint>
#include <optional>
#include <string>

#include "data/PlayerSecret.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct UserBalanceDataResponse {
  int32_t currencyId = 0;
  std::optional<PlayerSecret::CurrencyType> currencyCode;
  float balance = 0;
  float secondCountdown = 0;  // seconds until the next energy point

  bool Is(PlayerSecret::CurrencyType type) const { return currencyCode == type; }
  std::string CurrencyName() const;
  void SetCurrencyCode(engine::JsonNode value);

  static const engine::JsonTable<UserBalanceDataResponse>& JsonTable();
};

}  // namespace ZEV
