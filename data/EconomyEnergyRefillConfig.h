/*
 * Pairs a price with an energy amount, under JSON keys that begin with a capital.
 */
#pragma once
#include <cstdint>

#include "data/EconomyCurrency.h"
#include "engine/io/Json.h"

namespace ZEV {

class EconomyEnergyRefillConfig {
public:
  // Held by value, so it is never null: an absent key leaves a price of 0 gold.
  EconomyCurrency Require;
  int32_t EnergyRefill = 0;

  static const engine::JsonTable<EconomyEnergyRefillConfig>& JsonTable() {
    static const auto table = engine::JsonTable<EconomyEnergyRefillConfig>()
                                  .Field("Require", &EconomyEnergyRefillConfig::Require)
                                  .Field("EnergyRefill", &EconomyEnergyRefillConfig::EnergyRefill);
    return table;
  }
};

}  // namespace ZEV
