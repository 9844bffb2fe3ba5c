/*
 * Holds the rules for the player's saved record: companions and their slots, unlocked styles, play
 * times, currencies and the data kept for each companion. Several reads also write, because ids,
 * slot counts, chat contents and currency entries are filled in or corrected when first asked for.
 * The JSON table goes through some of these same accessors, so writing the record can change it.
 * Apart from the slot count, which raises SAVE_DATA when companions outnumber slots, the methods
 * here leave saving to the caller.
 */
#include "data/PlayerSecret.h"

#include <algorithm>
#include <cstdio>

#include "core/EventController.h"
#include "core/EventList.h"
#include "engine/kernel/Random.h"

namespace ZEV {

namespace {

// Builds 128 random bits in two halves and overwrites the fixed ones. The third group starts with
// 4, and the fourth with 8, 9, a or b, since its top two bits are forced to 10. The text has 32
// hex digits and 4 dashes, so 36 characters and the terminator fit in the 40 bytes.
std::string NewGuid() {
  auto& gen = engine::Random::Shared().Engine();
  const uint64_t hi = (gen() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
  const uint64_t lo = (gen() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // RFC 4122 variant
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFULL));
  return buf;
}

}  // namespace

// Makes the id on the first read and keeps it, so later calls return the same text. It raises no
// save event; a new id lasts beyond this run only if the record is saved afterwards.
const std::string& PlayerSecret::uuid() {
  if (_uuid.empty()) _uuid = NewGuid();
  return _uuid;
}

// Applies the floor of 2, then makes room for the companions already owned: 1 stored with 4
// companions becomes 2, then 4, and raises the event. Reaching the floor alone raises nothing.
int32_t PlayerSecret::SlotGirlFriendUnlocked() {
  if (slotGirlFriendUnlocked < 2) slotGirlFriendUnlocked = 2;
  const auto companions = static_cast<int32_t>(listGirlFriend.size());
  if (companions > slotGirlFriendUnlocked) {
    // Stored before the event is raised, so a handler that reads the count again finds it high
    // enough and does not raise the event a second time.
    slotGirlFriendUnlocked = companions;
    EventController::RaiseEvent(EventList::SAVE_DATA);
  }
  return slotGirlFriendUnlocked;
}

// Creates the empty container on first access, so callers can use the reference without a null
// check.
PlayerSecret::FullChatContents& PlayerSecret::fullChatContents() {
  if (!m_fullChatContents) m_fullChatContents.emplace();
  return *m_fullChatContents;
}

// Skips null entries and returns the shared object itself, so changes made through the pointer
// show in the list. Null means no companion has this id.
PlayerSecret::GirlFriendPtr PlayerSecret::GetGirlFriend(int64_t id) const {
  for (const auto& gf : listGirlFriend)
    if (gf && gf->id == id) return gf;
  return nullptr;
}

bool PlayerSecret::IsStyleAdsUnlock(const std::string& styleKey) const {
  return std::find(listStyleAdsUnlock.begin(), listStyleAdsUnlock.end(), styleKey) != listStyleAdsUnlock.end();
}

void PlayerSecret::SetStyleAdsUnlock(const std::string& styleKey) {
  if (!IsStyleAdsUnlock(styleKey)) listStyleAdsUnlock.push_back(styleKey);
}

void PlayerSecret::SetTimeLastInterGenImage() { tickLastInterGenImage = engine::DateTime::Now().GetTicks(); }

float PlayerSecret::GetTotalDelayInterGenImage() {
  // A clock set back would make the elapsed time negative and lengthen the delay; the lower bound
  // of 0 prevents that.
  const double elapsed = std::max(0.0, engine::DateTime::Now().SecondsSince(engine::DateTime(tickLastInterGenImage)));
  const float left = totalDelayInterGenImage - static_cast<float>(elapsed);
  totalDelayInterGenImage = left > 0 ? left : 0;
  return totalDelayInterGenImage;
}

// Moves the previous start into the last play time, then sets a new start. With last 100, start
// 150 and now 200, the result is last 150 and start 200. If the clock was set back to 120, both
// become 150, so neither value ever decreases.
void PlayerSecret::SaveLastPlayTime() {
  lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
  startTickPlayTime = std::max(lastTickPlayTime, engine::DateTime::Now().GetTicks());
}

engine::DateTime PlayerSecret::GetLastPlayDateTime() const {
  // 0 means no earlier play was recorded; returning the current time makes the time away come out
  // as about nothing instead of centuries.
  if (lastTickPlayTime == 0) return engine::DateTime::Now();
  return engine::DateTime(lastTickPlayTime, engine::DateTime::Kind::Local);
}

void PlayerSecret::ClearSaveStoryChatContent(int64_t id) {
  auto it = std::find_if(storyChatContents.begin(), storyChatContents.end(),
                         [id](const ListChatMessage& l) { return l.botId == id; });
  if (it != storyChatContents.end()) storyChatContents.erase(it);
}

int32_t PlayerSecret::GetCountRandomPersona(RandomPersonaType type) const {
  // Any type other than NewGenerate gets the NewEgo count, including a type added to the enum
  // later.
  return type == RandomPersonaType::NewGenerate ? countCharacteristicNewGF : countCharacteristicNewEgo;
}

// Removes the companion and what is stored under the same id: chat options, chat contents, the
// story chat and the story notification entry. The cleanup also runs when the list has no such
// companion, so leftovers can be cleared by id. Other holders of the shared pointer keep the
// object alive.
void PlayerSecret::DeleteGF(int64_t id) {
  auto gf = std::find_if(listGirlFriend.begin(), listGirlFriend.end(),
                         [id](const GirlFriendPtr& g) { return g && g->id == id; });
  if (gf != listGirlFriend.end()) listGirlFriend.erase(gf);
  dictChatOption.erase(id);
  // Tests the member directly, as fullChatContents() would create an empty container just to erase
  // from it.
  if (m_fullChatContents) m_fullChatContents->erase(id);
  ClearSaveStoryChatContent(id);
  dictNotiStory.erase(id);
}

// A currency not seen before is inserted with 0, so reading can add an entry to the record; an
// existing amount is left alone by try_emplace.
float PlayerSecret::GetCurrency(CurrencyType currency) {
  if (!dictCurrency) dictCurrency.emplace();
  return dictCurrency->try_emplace(currency, 0.0f).first->second;
}

void PlayerSecret::SetCurrency(CurrencyType currency, float value) {
  // The dictionary is optional and must exist before it is indexed. The value then replaces the
  // old amount and is not added to it.
  if (!dictCurrency) dictCurrency.emplace();
  (*dictCurrency)[currency] = value;
}

const engine::JsonTable<PlayerSecret>& PlayerSecret::JsonTable() {
  using P = PlayerSecret;
  // Built once, on the first call. Keys differing only in case or a leading underscore are
  // separate entries, so renaming one changes the saved format.
  static const auto table =
      engine::JsonTable<P>()
          .Field("lastTickPlayTime", &P::lastTickPlayTime)
          .Field("startTickPlayTime", &P::startTickPlayTime)
          .Field("lastVersion", &P::lastVersion)
          .Field("session", &P::session)
          .Field("isNoAds", &P::isNoAds)
          .Field("gold", &P::gold)
          .Field("level", &P::level)
          .Field("levelTracking", &P::levelTracking)
          .Field("levelFirstTime", &P::levelFirstTime)
          .Field("countPlayLevel", &P::countPlayLevel)
          .Field("sessionStartLevel", &P::sessionStartLevel)
          // The id is made before it is written, so "_uuid" and "uuid" hold the same text.
          .Property("_uuid", &P::uuid, &P::SetUuidField)
          .Field("isAcceptTerms", &P::isAcceptTerms)
          .Field("accessToken", &P::accessToken)
          .Field("userId", &P::userId)
          .Field("firebaseAnalyticID", &P::firebaseAnalyticID)
          .Field("advertisingId", &P::advertisingId)
          .Field("currentStyle", &P::currentStyle)
          .Field("currentKeyStyle", &P::currentKeyStyle)
          .Field("wakeupECPMMin", &P::wakeupECPMMin)
          .Field("listGFs", &P::listGFs)
          // The slot count is computed once (it may rise to the companion count) and the same
          // value goes under both keys.
          .Property("slotGirlFriendUnlocked", &P::SlotForBothKeys, &P::SetSlotGirlFriendUnlocked)
          .Field("listGirlFriend", &P::listGirlFriend)
          .Field("listStoryGF", &P::listStoryGF)
          .Field("dictChatOption", &P::dictChatOption)
          .Field("curGF", &P::curGF)
          .NotStored()
          .Field("storyChatContents", &P::storyChatContents)
          .Field("dictNotiStory", &P::dictNotiStory)
          .Field("lastestPrompt", &P::lastestPrompt)
          .NotStored()
          .Field("lastestStyle", &P::lastestStyle)
          .NotStored()
          .Field("lastestHername", &P::lastestHername)
          .NotStored()
          .Field("countChat", &P::countChat)
          .Field("countChatMessages", &P::countChatMessages)
          .Field("countChatMessagesSpam", &P::countChatMessagesSpam)
          .Field("isShowRewardNewSlot", &P::isShowRewardNewSlot)
          .Field("lastDayShowRecommendUpdate", &P::lastDayShowRecommendUpdate)
          .Field("totalDelayInterGenImage", &P::totalDelayInterGenImage)
          .Field("tickLastInterGenImage", &P::tickLastInterGenImage)
          .Field("isFirstDeniedNotAllow", &P::isFirstDeniedNotAllow)
          .Field("listStyleAdsUnlock", &P::listStyleAdsUnlock)
          .Field("listPersonalityCache", &P::listPersonalityCache)
          .Field("countCharacteristicNewGF", &P::countCharacteristicNewGF)
          .Field("countCharacteristicNewEgo", &P::countCharacteristicNewEgo)
          .Field("energyRefillTime", &P::energyRefillTime)
          .Field("isChatGoldBefore", &P::isChatGoldBefore)
          .Field("dictCurrency", &P::dictCurrency)
          .Getter("IsFirstTime", &P::IsFirstTime)
          .Getter("LevelSessionCount", &P::LevelSessionCount)
          .Getter("uuid", &P::uuid)
          .Property("SlotGirlFriendUnlocked", [](P& p) { return p.slotGirlFriendUnlocked; },
                    &P::SetSlotGirlFriendUnlocked)
          .Property("fullChatContents", &P::fullChatContents, &P::SetFullChatContents)
          .Getter("TimeLastInterGenImage", &P::TimeLastInterGenImage);
  return table;
}

}  // namespace ZEV
