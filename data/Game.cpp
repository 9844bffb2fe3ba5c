/*
 * Answers questions about the current run: chat and level durations, login state, and choices that
 * depend on the last interstitial revenue. LastRevInter is the one source of that revenue; times
 * 1000, it is compared with seaArtEcpm or with the player record's wake-up level. PlayerSecret and
 * ServiceData must be registered in the Pool before the methods that read them are called.
 * Durations need their start call first.
 */
#include "data/Game.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/Pool.h"
#include "services/ServiceData.h"

namespace ZEV {

// EmptyGF exists from construction on, while trackingGF starts null. Each run state makes its own,
// so compare by the id -1 and not by pointer across a Rebuild.
Game::Game() : EmptyGF(std::make_shared<GirlFriend>()) {
  EmptyGF->id = -1;
  EmptyGF->style = "";
}

std::shared_ptr<Game> Game::Rebuild(const Game* previous) {
  auto fresh = std::make_shared<Game>();
  // Nothing else is copied: the access token, timers and IsECPMLowFromStart return to their
  // defaults, so whatever must outlive the swap has to be set again by the caller. With a null
  // previous the guard map starts empty.
  if (previous) fresh->dictBlockSendChatServer = previous->dictBlockSendChatServer;
  return fresh;
}

void Game::TimeChatStart() { timeStartChat = engine::DateTime::Now(); }

int64_t Game::TimeChatGetAndReset() {
  // Fractions are dropped, and the stored total is overwritten, not added to. Calls 10.9 and 25
  // seconds after the start return 10 and 25, so summing the results would count the first stretch
  // twice.
  timeChatTotal = static_cast<int64_t>(std::trunc(engine::DateTime::Now().SecondsSince(timeStartChat)));
  return timeChatTotal;
}

void Game::SetTimeStartLevel() { timeStartLevel = engine::DateTime::Now(); }

void Game::SetTimeEndLevel() { timeEndLevel = engine::DateTime::Now(); }

int32_t Game::TimeFinishLevel() const {
  const double seconds = std::trunc(timeEndLevel.SecondsSince(timeStartLevel));
  if (seconds <= 0) return 0;
  // Converting a double beyond the int32_t range is undefined behaviour, so a huge span is capped
  // before the cast.
  if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(seconds);
}

// Tests only that the token holds some visible text; it says nothing about whether the backend
// still accepts it. The characters are taken as unsigned because isspace is undefined for negative
// values.
bool Game::IsLoginSuccess() const {
  for (unsigned char c : accessToken)
    if (!std::isspace(c)) return true;
  return false;
}

float Game::LastRevInter() const {
  // The cheat value replaces the real one even when it is 0, and so steers every revenue rule
  // below.
  if (isRevInterCheat) return lastRevInterCheat;
  return Pool::Get<ServiceData>()->lastRevInterAds;
}

bool Game::IsUseSeaartByECPM() const {
  if (!isSeaArtByEcpm) return false;
  // Single precision on purpose: 0.01 x 1000 is exactly 10 in floats, not 9.9999998.
  const float ecpm = LastRevInter() * 1000.0f;
  // Strictly below: with the default limit of 10, a revenue of 0.009 gives 9 and passes, while
  // 0.01 gives 10 and does not. No revenue yet (0) also counts as low.
  return ecpm < seaArtEcpm;
}

bool Game::IsShowRewardNewSlot() const {
  const auto* player = Pool::Get<PlayerSecret>();
  return isHaveRewardNewSlot && player->listGirlFriend.size() >= 2 && !player->isShowRewardNewSlot;
}

float Game::WakeupECPMMin() const { return Pool::Get<PlayerSecret>()->wakeupECPMMin; }

void Game::CheckECPM() {
  const float revenue = LastRevInter();
  // Works in one direction: a later, lower revenue does not set the flag again. The test for
  // revenue above 0 matters when the wake-up level is 0, which an unknown revenue would otherwise
  // reach.
  if (revenue > 0 && revenue * 1000.0f >= WakeupECPMMin()) IsECPMLowFromStart = false;
}

PlayerSecret::CurrencyType Game::chatCostType() const {
  using C = PlayerSecret::CurrencyType;
  auto* player = Pool::Get<PlayerSecret>();
  // Checked before the revenue, so a player with 5 gold or with isChatGoldBefore set pays gold
  // whatever the adverts earn.
  if (player->GetCurrency(C::gold) >= 5.0f || player->isChatGoldBefore) return C::gold;
  const float ecpm = LastRevInter() * 1000.0f;
  // Example with 3 gold and isChatGoldBefore unset: a revenue of 0.02 gives 20, so a wake-up level
  // of 15 selects energy, and a level of 25 falls through to gold although the player holds less
  // than 5.
  if (WakeupECPMMin() <= ecpm) return C::energy;
  return C::gold;
}

const engine::JsonTable<Game>& Game::JsonTable() {
  using G = Game;
  // Holds member pointers, not values, so the one table serves each Game that Rebuild makes.
  // IsECPMLowFromStart and the private members are not listed. A new entry belongs at its place in
  // the declaration order.
  static const auto table = engine::JsonTable<G>()
                                .Field("isDebugReset", &G::isDebugReset)
                                .Field("emptyData", &G::emptyData)
                                .Field("abVersion", &G::abVersion)
                                .Field("spamHindranceVersion", &G::spamHindranceVersion)
                                .Field("isSpamHindrance", &G::isSpamHindrance)
                                .Field("timeWaitSpamHindrance", &G::timeWaitSpamHindrance)
                                .Field("timeDelaySpamHindrance", &G::timeDelaySpamHindrance)
                                .Field("countCheckSpamHindrance", &G::countCheckSpamHindrance)
                                .Field("timeDelayFullAds", &G::timeDelayFullAds)
                                .Field("maxReloadImage", &G::maxReloadImage)
                                .Field("isCheatSeaart", &G::isCheatSeaart)
                                .Field("timeStartLevel", &G::timeStartLevel)
                                .Field("timeEndLevel", &G::timeEndLevel)
                                .Field("trackingGF", &G::trackingGF)
                                .Field("EmptyGF", &G::EmptyGF)
                                .Field("positionGenImage", &G::positionGenImage)
                                .Field("accessToken", &G::accessToken)
                                .Field("isSeaArtOnly", &G::isSeaArtOnly)
                                .Field("isSeaArtByEcpm", &G::isSeaArtByEcpm)
                                .Field("isDelayInterChat", &G::isDelayInterChat)
                                .Field("delayChatMinMessages", &G::delayChatMinMessages)
                                .Field("timeDelayFullAdsChat", &G::timeDelayFullAdsChat)
                                .Field("isFilterNudeMode", &G::isFilterNudeMode)
                                .Field("seaArtEcpm", &G::seaArtEcpm)
                                .Field("seaartPrompt", &G::seaartPrompt)
                                .Field("isRevInterCheat", &G::isRevInterCheat)
                                .Field("lastRevInterCheat", &G::lastRevInterCheat)
                                .Field("isHaveRewardNewSlot", &G::isHaveRewardNewSlot)
                                .Field("minDelayGenerateImage", &G::minDelayGenerateImage)
                                .Field("timeIncreDelayGenImage", &G::timeIncreDelayGenImage)
                                .Field("isRandomFillNewGF", &G::isRandomFillNewGF)
                                .Field("isNewCreateGFUI", &G::isNewCreateGFUI)
                                .Field("isRemoveBackCreateNewGF", &G::isRemoveBackCreateNewGF)
                                .Field("isNewUIGallery", &G::isNewUIGallery)
                                .Field("isAdsUnlockModel", &G::isAdsUnlockModel)
                                .Field("storyModeVer", &G::storyModeVer)
                                .Field("isHaveChat", &G::isHaveChat)
                                .Field("isMorvoServer", &G::isMorvoServer)
                                .Field("chatSuggestionVer", &G::chatSuggestionVer)
                                .Field("isCheatImageInfo", &G::isCheatImageInfo)
                                .Field("isHaveSearchImage", &G::isHaveSearchImage)
                                .Field("isHaveChatPersonalities", &G::isHaveChatPersonalities)
                                .Field("listServerPersonality", &G::listServerPersonality)
                                .Field("tempPersona", &G::tempPersona)
                                .Field("is4StarResetCountPersona", &G::is4StarResetCountPersona)
                                .Field("dictBlockSendChatServer", &G::dictBlockSendChatServer)
                                .Field("isCheatFakeImage", &G::isCheatFakeImage)
                                .Field("isFocusChat", &G::isFocusChat)
                                .Field("maxChatLoaded", &G::maxChatLoaded);
  return table;
}

}  // namespace ZEV
