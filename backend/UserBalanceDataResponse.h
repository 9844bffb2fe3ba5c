#pragma once
// One currency of the wallet answer. A currency name this client does not know reads as no
// currency, and a balance that is missing or no amount (not a number, outside the float range,
// negative) reads as no balance, so that entry is skipped instead of being taken for gold or 0.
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
  // False until a usable balance was read (not stored).
  bool hasBalance = false;

  bool Is(PlayerSecret::CurrencyType type) const { return currencyCode == type; }
  // Both the currency and the balance decoded: the entry may be mirrored.
  bool IsUsable() const { return currencyCode.has_value() && hasBalance; }
  std::string CurrencyName() const;
  void SetCurrencyCode(engine::JsonNode value);
  float Balance() const { return balance; }
  void SetBalance(engine::JsonNode value);

  static const engine::JsonTable<UserBalanceDataResponse>& JsonTable();
};

}  // namespace ZEV
