/*
 * Serialises the slot number with the currency that pays for it, gold unless the caller sets
 * another; AsEnumName follows the currency field, so that value is written as a name instead of a
 * number.
 */
#pragma once
// The body that buys one more companion slot.
#include <cstdint>

#include "data/PlayerSecret.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct UnlockSlotRequest {
  int32_t slotNumber = 0;
  PlayerSecret::CurrencyType currencyCode = PlayerSecret::CurrencyType::gold;

  static const engine::JsonTable<UnlockSlotRequest>& JsonTable() {
    static const auto table = engine::JsonTable<UnlockSlotRequest>()
                                  .Field("slotNumber", &UnlockSlotRequest::slotNumber)
                                  .Field("currencyCode", &UnlockSlotRequest::currencyCode)
                                  .AsEnumName();
    return table;
  }
};

}  // namespace ZEV
