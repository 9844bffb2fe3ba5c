#include "backend/UserBalanceDataResponse.h"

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
    if (engine::EnumName(static_cast<PlayerSecret::CurrencyType>(n))) currencyCode = static_cast<PlayerSecret::CurrencyType>(n);
  }
}

const engine::JsonTable<UserBalanceDataResponse>& UserBalanceDataResponse::JsonTable() {
  using R = UserBalanceDataResponse;
  static const auto table = engine::JsonTable<R>()
                                .Field("currencyId", &R::currencyId)
                                .Property("currencyCode", &R::CurrencyName, &R::SetCurrencyCode)
                                .Field("balance", &R::balance)
                                .Field("secondCountdown", &R::secondCountdown);
  return table;
}

}  // namespace ZEV
