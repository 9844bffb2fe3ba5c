/*
 * Binds the prices and energy rules to their JSON keys, in a table built at the first call and
 * then shared.
 */
#include "data/EconomyConfig.h"

namespace ZEV {

const engine::JsonTable<EconomyConfig>& EconomyConfig::JsonTable() {
  using E = EconomyConfig;
  // WrittenAs acts on the Field just before it, so the two must stay together. Elsewhere the
  // quoted name is the stored key itself, energyBegining and energeRefillPerRewardAds included:
  // respelling one changes the data format.
  static const auto table = engine::JsonTable<E>()
                                .Field("galleryCost", &E::galleryCost)
                                .WrittenAs("gallaryCost")
                                .Field("slotGirlfriendCost", &E::slotGirlfriendCost)
                                .Field("generate1PictureCost", &E::generate1PictureCost)
                                .Field("generate2PictureCost", &E::generate2PictureCost)
                                .Field("chatCostConfig", &E::chatCostConfig)
                                .Field("energyBegining", &E::energyBegining)
                                .Field("energyMax", &E::energyMax)
                                .Field("energyCoolDown", &E::energyCoolDown)
                                .Field("energeRefillPerRewardAds", &E::energeRefillPerRewardAds)
                                .Field("energyRefillConfig", &E::energyRefillConfig);
  return table;
}

}  // namespace ZEV
