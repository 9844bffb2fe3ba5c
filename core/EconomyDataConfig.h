#pragma once
// The economy asset: currency icons and the default economy configuration, which the backend's
// payment configuration replaces as a whole after login.
#include <cstdint>
#include <memory>

#include "core/BaseConfig.h"
#include "data/EconomyConfig.h"
#include "engine/io/Json.h"

namespace engine::media {
class Sprite;
}

namespace ZEV {

class EconomyDataConfig : public BaseConfig {
public:
  std::shared_ptr<engine::media::Sprite> spr_currencyCoin;
  std::shared_ptr<engine::media::Sprite> spr_currencyEnergy;
  EconomyConfig config;

  // The price of companion slot slotIndex, or null (logged): no price, the slot is unavailable.
  const EconomyIAPConfig* NewGFCost(int32_t slotIndex) const;
  // The price of gallery slot slotIndex (indexes past the end give the last price), or null
  // (logged) when there is no gallery price or slotIndex is negative.
  const EconomyIAPConfig* GalleryCost(int32_t slotIndex) const;

  static const engine::JsonTable<EconomyDataConfig>& JsonTable();
};

}  // namespace ZEV
