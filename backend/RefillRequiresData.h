#pragma once
// The terms of an energy refill: its price in currency and when an advert refill is allowed.
#include <cstdint>
#include <string>

#include "backend/Response.h"
#include "data/PlayerSecret.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct RefillRequiresData : Response {
  int32_t nextExchange = 0;
  int32_t valueRequired = 0;
  PlayerSecret::CurrencyType currencySourceCode = PlayerSecret::CurrencyType::gold;
  std::string refillByRewardSecondCountDown;  // seconds as decimal text; empty or not a number: now
  int32_t refillByRewardEnergy = 0;

  static const engine::JsonTable<RefillRequiresData>& JsonTable() {
    using R = RefillRequiresData;
    static const auto table = engine::JsonTable<R>()
                                  .Include(Response::JsonTable())
                                  .Field("nextExchange", &R::nextExchange)
                                  .Field("valueRequired", &R::valueRequired)
                                  .Field("currencySourceCode", &R::currencySourceCode)
                                  .AsEnumName()
                                  .Field("refillByRewardSecondCountDown", &R::refillByRewardSecondCountDown)
                                  .Field("refillByRewardEnergy", &R::refillByRewardEnergy);
    return table;
  }
};

}  // namespace ZEV
