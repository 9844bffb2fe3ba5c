#pragma once
// The run state: switches and thresholds the A/B tests choose, values of the backend login,
// counters and timers of this run, and values screens hand to one another. Never saved; every
// start builds it anew, and each A/B application registers a fresh one (Rebuild). Read it through
// Pool::Get<Game>() each time; the object may have been replaced. Main thread only.
//
// The member table lists the public fields in declaration order for the developer panel's field
// editor; the run state has no stored form.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IData.h"
#include "data/GirlFriend.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "engine/io/DateTime.h"
#include "engine/io/Json.h"

namespace ZEV {

class Game : public IData {
public:
  Game();

  // A fresh run state for an A/B application. The one-chat-request-per-companion guard of the
  // previous state is carried over, so a request in flight is not doubled by a re-apply.
  static std::shared_ptr<Game> Rebuild(const Game* previous);

  bool isDebugReset = false;
  int32_t emptyData = 0;
  int32_t abVersion = 0;
  int32_t spamHindranceVersion = 0;
  bool isSpamHindrance = false;
  int32_t timeWaitSpamHindrance = 15;
  int32_t timeDelaySpamHindrance = 5;
  int32_t countCheckSpamHindrance = 2;
  float timeDelayFullAds = 0;
  int32_t maxReloadImage = 3;
  bool isCheatSeaart = false;
  engine::DateTime timeStartLevel;
  engine::DateTime timeEndLevel;
  std::shared_ptr<GirlFriend> trackingGF;
  std::shared_ptr<GirlFriend> EmptyGF;
  std::string positionGenImage;
  std::string accessToken;
  bool isSeaArtOnly = false;
  bool isSeaArtByEcpm = false;
  bool isDelayInterChat = false;
  int32_t delayChatMinMessages = 0;
  float timeDelayFullAdsChat = 0;
  bool isFilterNudeMode = false;
  float seaArtEcpm = 10;
  std::string seaartPrompt;
  bool isRevInterCheat = false;
  float lastRevInterCheat = 0;
  bool isHaveRewardNewSlot = false;
  float minDelayGenerateImage = 0;
  float timeIncreDelayGenImage = 0;
  bool isRandomFillNewGF = false;
  bool isNewCreateGFUI = false;
  bool isRemoveBackCreateNewGF = false;
  bool isNewUIGallery = false;
  bool isAdsUnlockModel = false;
  int32_t storyModeVer = 0;
  bool isHaveChat = true;
  bool isMorvoServer = false;
  int32_t chatSuggestionVer = 0;
  bool isCheatImageInfo = false;
  bool isHaveSearchImage = false;
  bool isHaveChatPersonalities = false;
  std::vector<std::shared_ptr<PersonalityGF>> listServerPersonality;
  int32_t tempPersona = -1;
  bool is4StarResetCountPersona = false;
  std::map<int64_t, bool> dictBlockSendChatServer;
  bool isCheatFakeImage = false;
  bool isFocusChat = false;
  int32_t maxChatLoaded = 10;

  void TimeChatStart();
  // Whole seconds from the chat start to now; the start stays, so calls keep measuring from it.
  int64_t TimeChatGetAndReset();
  void SetTimeStartLevel();
  void SetTimeEndLevel();
  // Whole seconds of the level; 0 when the end is not after the start (it is never set).
  int32_t TimeFinishLevel() const;
  bool IsLoginSuccess() const;
  float LastRevInter() const;
  bool IsUseSeaartByECPM() const;
  bool IsShowRewardNewSlot() const;
  const std::string& currentPhotoEditing() const { return m_currentPhotoEditing; }
  void SetCurrentPhotoEditing(std::string url) { m_currentPhotoEditing = std::move(url); }
  bool IsHaveStoryMode() const { return storyModeVer > 0; }
  bool IsHaveChatSuggestion() const { return chatSuggestionVer > 0; }
  float WakeupECPMMin() const;
  // Set while the interstitial revenue has been too low since the run started.
  bool IsECPMLowFromStart = false;
  // Clears IsECPMLowFromStart once the last interstitial revenue is known and reaches the
  // player record's wake-up level (revenue x 1000 >= wakeupECPMMin).
  void CheckECPM();
  // gold or energy: the currency one chat message costs.
  PlayerSecret::CurrencyType chatCostType() const;

  static const engine::JsonTable<Game>& JsonTable();

private:
  engine::DateTime timeStartChat;
  int64_t timeChatTotal = 0;
  std::string m_currentPhotoEditing;
};

}  // namespace ZEV
