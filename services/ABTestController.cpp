/*
 * Supplies the override dates and the two handler tables that ABTestControllerBase works with.
 * Each table maps a handler name, as ABTestConfig builds it, to a function that writes settings
 * into the Game it is given; the base looks the names up and decides which run and in what order.
 */
#include "services/ABTestController.h"

#include "core/Controllers.h"
#include "data/Game.h"

namespace ZEV {

namespace {

std::map<std::string, ABTestControllerBase::ResultAction> ResultActions() {
  return {
      {"ResultAb20230614", [](ZEV::Game&) {}},
      {"ResultAb20230627",
       [](ZEV::Game& g) {
         g.isDelayInterChat = true;
         g.timeDelayFullAdsChat = 30;
         g.delayChatMinMessages = 2;
         g.isFilterNudeMode = true;
         g.isSeaArtByEcpm = true;
         g.seaArtEcpm = 1;
       }},
      {"ResultAb20230707",
       [](ZEV::Game& g) {
         g.isAdsUnlockModel = true;
         g.isSpamHindrance = true;
         g.spamHindranceVersion = 0;
         g.timeWaitSpamHindrance = 15;
         g.timeDelaySpamHindrance = 5;
         g.countCheckSpamHindrance = 2;
         g.isNewUIGallery = true;
         g.isHaveSearchImage = true;
         g.isNewCreateGFUI = true;
       }},
      {"ResultAb20230717",
       [](ZEV::Game& g) {
         g.isNewCreateGFUI = true;
         g.chatSuggestionVer = 0;
         // Undoes what "ResultAb20230707" switched on, so this handler has to run after it;
         // isSeaArtByEcpm below does the same to "ResultAb20230627".
         g.isSpamHindrance = false;
         g.isHaveChatPersonalities = true;
         g.isSeaArtByEcpm = false;
       }},
  };
}

std::map<std::string, ABTestControllerBase::UpdateAction> UpdateActions() {
  // v is the variant's index in ListEventsAB, not the number in its name. The flags are assigned
  // either way, so index 0 writes false over an earlier true.
  return {
      {"UpdateAb20230614", [](ZEV::Game& g, int32_t v) { g.isRemoveBackCreateNewGF = v == 1; }},
      {"UpdateAb20230627", [](ZEV::Game& g, int32_t v) { g.isNewCreateGFUI = v == 1; }},
      {"UpdateAb20230707", [](ZEV::Game&, int32_t) {}},
      {"UpdateAb20230717", [](ZEV::Game&, int32_t) {}},
  };
}

}  // namespace

// 20230614 has handlers but is no override date, so it never gets a semi-override draw.
ABTestController::ABTestController() : ABTestControllerBase({20230627, 20230707, 20230717}, ResultActions(), UpdateActions()) {}

void ABTestController::LocateController() { ::Controllers::Add<ABTestController>(this); }

}  // namespace ZEV
