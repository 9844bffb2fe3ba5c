#pragma once
// What the story rules (StoryFlow) need beyond the screen: the backend's story chat and story
// templates, the message store, the advert hub, analytics, game-time waits, delayed calls and the
// save request. StoryMode passes the real ones; tests pass fakes.
#include <cstdint>
#include <functional>
#include <string>

#include "backend/ChatResponse.h"
#include "data/ChatMessage.h"
#include "data/GamePlayGroup.h"
#include "data/StoryGF.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Promise.h"

namespace ZEV {

class IStoryServices {
public:
  using Action = std::function<void()>;
  enum class BoxEvent { CountNSBox, CountSABox, RewardAdHSBox };

  virtual ~IStoryServices() = default;

  // One story-chat request (20 s time-out); token cancels it.
  virtual engine::Promise<ChatResponse> ChatStory(int64_t botId, int32_t storyId, int32_t optionId,
                                                  const std::string& content, engine::CancellationToken token) = 0;
  // A copy of a random story template, not started.
  virtual StoryGF GetRndStoryGF() = 0;

  // The companion's cached page (the same object every call until the chat screen reloads it).
  virtual engine::Promise<GamePlayGroup::PagePtr> GetListChatMessage(int64_t botId) = 0;
  virtual engine::Promise<void> ClearChatContent(int64_t botId) = 0;
  virtual engine::Promise<void> AddChatContent(int64_t botId, const ChatMessage& message) = 0;

  // An interstitial: cantShow when it could not be shown, then close either way.
  virtual void ShowFullAds(const std::string& position, Action close, Action cantShow) = 0;
  // A rewarded advert with the interstitial cool-down reset: reward, skip or closed early, one of
  // them; none at all when no advert is loaded (the hub says so itself).
  virtual void ShowRewardAds(Action reward, Action skip, Action closedEarly) = 0;
  virtual bool IsRewardLoaded() = 0;
  virtual void PushBoxEvent(BoxEvent event, const std::string& position) = 0;

  // Resolves true after seconds of game time, false once token is cancelled.
  virtual engine::Promise<bool> Wait(float seconds, engine::CancellationToken token) = 0;
  // fn after seconds of real time, known by id; a call with an id replaces nothing by itself.
  virtual void DelayedCall(const std::string& id, float seconds, Action fn) = 0;
  virtual void KillDelayedCall(const std::string& id) = 0;

  // "SAVE_DATA": the player record changed.
  virtual void SaveData() = 0;
};

}  // namespace ZEV
