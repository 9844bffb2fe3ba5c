/*
 * Supplies the base controller with two tables keyed by test name. The result table writes a
 * test's fixed settings into Game without looking at a variant, while the update table derives the
 * settings from the variant number it is given. Tests with nothing to set still have an entry,
 * whose action is empty.
 */
#include "services/ABTestControllerOther.h"

#include "core/Controllers.h"
#include "data/Game.h"

namespace ZEV {

namespace {

std::map<std::string, ABTestControllerBase::ResultAction> ResultActions() {
  return {
      {"ResultAb20230529", [](ZEV::Game&) {}},
      {"ResultAb20230612",
       [](ZEV::Game& g) {
         g.isDelayInterChat = true;
         g.timeDelayFullAdsChat = 30;
         g.delayChatMinMessages = 2;
       }},
      {"ResultAb20230616", [](ZEV::Game&) {}},
      {"ResultAb20230623",
       [](ZEV::Game& g) {
         g.isFilterNudeMode = true;
         g.isSeaArtByEcpm = true;
         g.seaArtEcpm = 1;
       }},
      {"ResultAb20230628",
       [](ZEV::Game& g) {
         g.minDelayGenerateImage = 0;
         g.timeIncreDelayGenImage = 5;
       }},
  };
}

std::map<std::string, ABTestControllerBase::UpdateAction> UpdateActions() {
  return {
      {"UpdateAb20230529", [](ZEV::Game&, int32_t) {}},
      {"UpdateAb20230612",
       [](ZEV::Game& g, int32_t v) {
         // The flags are assigned whatever the variant, so choosing one variant also clears the
         // flags of the others, while the numbers are written just for their own variant: 5 sets
         // isSeaArtByEcpm and seaArtEcpm 10, and leaves timeDelayFullAdsChat as it was.
         g.isDelayInterChat = v == 3;
         if (v == 3) {
           g.timeDelayFullAdsChat = 30;
           g.delayChatMinMessages = 2;
         }
         g.isFilterNudeMode = v == 2;
         g.isSeaArtOnly = v == 4;
         g.isSeaArtByEcpm = v == 5;
         if (v == 5) g.seaArtEcpm = 10;
       }},
      {"UpdateAb20230616",
       [](ZEV::Game& g, int32_t v) {
         g.isHaveRewardNewSlot = v == 1;
         if (v == 4) g.timeDelayFullAdsChat = 60;
         if (v == 3) {
           g.minDelayGenerateImage = 0;
           g.timeIncreDelayGenImage = 5;
         }
         g.isNewCreateGFUI = v == 5;
       }},
      {"UpdateAb20230623", [](ZEV::Game&, int32_t) {}},
      {"UpdateAb20230628", [](ZEV::Game&, int32_t) {}},
  };
}

}  // namespace

ABTestControllerOther::ABTestControllerOther()
    : ABTestControllerBase({20230623, 20230628}, ResultActions(), UpdateActions()) {}

void ABTestControllerOther::LocateController() { ::Controllers::Add<ABTestControllerOther>(this); }

}  // namespace ZEV
