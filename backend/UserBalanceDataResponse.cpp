/*
 * Decodes a wallet entry through setters that first drop the earlier result, so input they refuse
 * leaves the entry unusable rather than showing an old value as new.
 */
#include "backend/UserBalanceDataResponse.h"

#include <cmath>
#include <limits>

namespace ZEV {

std::string UserBalanceDataResponse::CurrencyName() const {
  if (!currencyCode) return {};
  auto name = engine::EnumName(*currencyCode);
  return name ? std::string(*name) : std::string{};
}

void UserBalanceDataResponse::SetCurrencyCode(engine::JsonNode value) {
  currencyCode.reset();
  if (value.is_string()) {
    currencyCode = engine::EnumFromName<PlayerSecret::CurrencyType>(value.get<std::string>());
  } else if (value.is_number_integer()) {
    const int64_t n = value.get<int64_t>();
    // The value counts only when the enum has a name for it; otherwise currencyCode stays empty.
    if (engine::EnumName(static_cast<PlayerSecret::CurrencyType>(n))) currencyCode = static_cast<PlayerSecret::CurrencyType>(n);
  }
}

void UserBalanceDataResponse::SetBalance(engine::JsonNode value) {
  // A refused value leaves the old number in balance, so hasBalance has to be tested before
  // balance is believed.
  hasBalance = false;
  if (!value.is_number()) return;
  const double amount = value.get<double>();
  // The range is checked as a double, before the cast: 1e39 does not fit a float and is refused,
  // while 0 passes as a real balance.
  if (!std::isfinite(amount) || amount < 0 || amount > static_cast<double>(std::numeric_limits<float>::max())) return;
  balance = static_cast<float>(amount);
  hasBalance = true;
}

const engine::JsonTable<UserBalanceDataResponse>& UserBalanceDataResponse::JsonTable() {
  using R = UserBalanceDataResponse;
  static const auto table = engine::JsonTable<R>()
                                .Field("currencyId", &R::currencyId)
                                .Property("currencyCode", &R::CurrencyName, &R::SetCurrencyCode)
                                .Property("balance", &R::Balance, &R::SetBalance)
                                .Field("secondCountdown", &R::secondCountdown);
  return table;
}

}  // namespace ZEV
