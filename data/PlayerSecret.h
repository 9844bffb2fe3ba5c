#pragma once
// The one persisted record of the player: companions, balances, counters, flags, the backend
// login values, remembered creation inputs and the members of two older layouts (kept so that old
// records still read; the start-up migrations empty them). One instance lives in Pool; every
// component changes it in place and raises "SAVE_DATA", and the data controller writes it as JSON
// under "PlayerData" in the enciphered store. Main thread only.
//
// Stored form: the members below under their declared names ("_uuid", and the slot count under
// both "slotGirlFriendUnlocked" and "SlotGirlFriendUnlocked"), plus the read properties
// "IsFirstTime", "LevelSessionCount", "uuid", "SlotGirlFriendUnlocked", "fullChatContents" and
// "TimeLastInterGenImage". curGF, lastestPrompt, lastestStyle and lastestHername are not stored.
// Null reads as empty for the lists and dictionaries, except listGFs, listStoryGF and the legacy
// chat dictionary, whose null is the migrations' "done" mark.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IData.h"
#include "data/ChatStoryOption.h"
#include "data/GirlFriend.h"
#include "data/ListChatMessage.h"
#include "data/PersonalityGF.h"
#include "data/RandomPersonaType.h"
#include "data/StoryGF.h"
#include "engine/io/DateTime.h"
#include "engine/io/Json.h"

namespace ZEV {

class PlayerSecret : public IData {
public:
  // Shared by the whole system; towards the backend a currency travels as its name.
  enum class CurrencyType : int32_t { gold = 0, energy = 1, vCoin = 2, usd = 3, rewardAds = 4 };

  using GirlFriendPtr = std::shared_ptr<GirlFriend>;
  using FullChatContents = std::map<int64_t, ListChatMessage>;

  int64_t lastTickPlayTime = 0;
  int64_t startTickPlayTime = 0;
  std::string lastVersion;
  int32_t session = 0;
  bool isNoAds = false;
  int32_t gold = 0;
  int32_t level = 1;
  int32_t levelTracking = 1;
  int32_t levelFirstTime = 0;
  int32_t countPlayLevel = 0;
  int32_t sessionStartLevel = 0;
  std::string _uuid;
  bool isAcceptTerms = false;
  std::string accessToken;
  int64_t userId = 0;
  std::string firebaseAnalyticID;
  std::string advertisingId;
  std::string currentStyle;
  std::string currentKeyStyle;
  float wakeupECPMMin = 4;
  std::optional<std::map<int64_t, GirlFriendPtr>> listGFs = std::map<int64_t, GirlFriendPtr>{};  // oldest layout
  int32_t slotGirlFriendUnlocked = 0;
  std::vector<GirlFriendPtr> listGirlFriend;
  std::optional<std::vector<StoryGF>> listStoryGF = std::vector<StoryGF>{};  // oldest layout
  std::map<int64_t, std::vector<ChatStoryOption>> dictChatOption;
  GirlFriendPtr curGF;  // not stored
  std::vector<ListChatMessage> storyChatContents;
  std::map<int64_t, bool> dictNotiStory;
  std::string lastestPrompt;    // not stored
  std::string lastestStyle;     // not stored
  std::string lastestHername;   // not stored
  int32_t countChat = 0;
  int32_t countChatMessages = 0;
  int32_t countChatMessagesSpam = 0;
  bool isShowRewardNewSlot = false;
  int32_t lastDayShowRecommendUpdate = 1;
  float totalDelayInterGenImage = 0;
  int64_t tickLastInterGenImage = 0;
  bool isFirstDeniedNotAllow = false;
  std::vector<std::string> listStyleAdsUnlock;
  std::vector<PersonalityGF> listPersonalityCache;
  int32_t countCharacteristicNewGF = 1;
  int32_t countCharacteristicNewEgo = 1;
  int32_t energyRefillTime = 0;
  bool isChatGoldBefore = false;
  std::optional<std::map<CurrencyType, float>> dictCurrency;  // made on first use

  // Properties.
  bool IsFirstTime() const { return session == 1; }
  int32_t LevelSessionCount() const { return session - sessionStartLevel + 1; }
  // The install id; a new random GUID is made and kept on the first read.
  const std::string& uuid();
  // At least 2, and never fewer than the companions; a raise is stored and raises "SAVE_DATA".
  int32_t SlotGirlFriendUnlocked();
  void SetSlotGirlFriendUnlocked(int32_t value) { slotGirlFriendUnlocked = value; }
  // The legacy chat store; reading makes an empty one when there is none.
  FullChatContents& fullChatContents();
  void SetFullChatContents(std::optional<FullChatContents> value) { m_fullChatContents = std::move(value); }
  bool HasFullChatContents() const { return m_fullChatContents.has_value(); }
  engine::DateTime TimeLastInterGenImage() const { return engine::DateTime(tickLastInterGenImage); }

  // Operations.
  GirlFriendPtr GetGirlFriend(int64_t id) const;
  bool IsStyleAdsUnlock(const std::string& styleKey) const;
  void SetStyleAdsUnlock(const std::string& styleKey);
  void SetTimeLastInterGenImage();
  float GetTotalDelayInterGenImage();
  void AddLevel() { ++level; }
  void SaveLastPlayTime();
  engine::DateTime GetLastPlayDateTime() const;
  void ClearSaveStoryChatContent(int64_t id);
  int32_t GetCountRandomPersona(RandomPersonaType type) const;
  void DeleteGF(int64_t id);
  // A missing currency is added with 0, so reading also stores the key. Raises nothing.
  float GetCurrency(CurrencyType currency);
  void SetCurrency(CurrencyType currency, float value);

  static const engine::JsonTable<PlayerSecret>& JsonTable();

private:
  int32_t SlotForBothKeys() { return SlotGirlFriendUnlocked(); }
  void SetUuidField(std::string value) { _uuid = std::move(value); }

  std::optional<FullChatContents> m_fullChatContents;
};

}  // namespace ZEV

template <>
struct engine::JsonEnumNames<ZEV::PlayerSecret::CurrencyType> {
  using C = ZEV::PlayerSecret::CurrencyType;
  static constexpr auto values = std::to_array<std::pair<C, std::string_view>>(
      {{C::gold, "gold"}, {C::energy, "energy"}, {C::vCoin, "vCoin"}, {C::usd, "usd"}, {C::rewardAds, "rewardAds"}});
};
