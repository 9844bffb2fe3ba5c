/*
 * Fills the gallery slot event from a companion and the price configuration, then sends those
 * fields as parameters.
 */
#include "services/TrackingEvent/UnlockSlotGallery.h"

#include <cmath>

#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "data/GirlFriend.h"

namespace ZEV::TrackingEvent {

EventParams UnlockSlotGallery::GetParams() {
  EventParams params = GirlFriend::GetParams();
  params.Set("count_slot", count_slot);
  params.Set("type", type);
  params.Set("spend", spend);
  return params;
}

void UnlockSlotGallery::SetFromCompanion(ZEV::GirlFriend& companion) {
  count_slot = companion.GetSlotGallery();
  type = "Gold";
  // Zeroed first so that every path without a price, including the early return, leaves 0 rather
  // than an earlier amount.
  spend = 0;
  const GameConfig* config = DataConfig();
  if (!config || !config->economyDataConfig) return;
  // The price index is one below the slot count, so the new slot must already be counted: 4 slots
  // read GalleryCost(3), and a price of 99.9 gives 99.
  if (const EconomyIAPConfig* cost = config->economyDataConfig->GalleryCost(count_slot - 1))
    if (const EconomyCurrency* price = cost->FirstPrice()) spend = static_cast<int32_t>(std::trunc(price->value));
}

}  // namespace ZEV::TrackingEvent
