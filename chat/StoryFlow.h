#pragma once
// The rules of story mode, apart from any widget: an opening (Show) loads the companion's page and
// plays the introduction, asks for the next turn or shows the stored options; a turn waits a
// second of game time, posts the story chat and shows the narration with new options; the options
// cost what their type says (an interstitial, a rewarded advert, or a new story).
//
// Every opening raises the opening counter and makes a new cancellation token: a reply that
// belongs to an earlier opening is dropped, and Hide cancels the waits and the pending request.
// The list is always the stored page plus, while a reply is awaited, the typing bubble; each
// rebuild is numbered and only the newest draws, and a bubble added while one is pending is drawn
// by a rebuild after it is stored, so none is doubled or lost. A failed turn (rejected, no answer,
// timed out; not cancelled) is no dead end: the tap target offers to send it again.
//
// Main thread only. The flow's coroutines hold it weakly and stop once it is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "chat/IStoryServices.h"
#include "chat/IStoryView.h"
#include "data/ChatStoryOption.h"
#include "data/StoryGF.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Promise.h"

namespace ZEV {

class GirlFriend;
class PlayerSecret;

class StoryFlow : public std::enable_shared_from_this<StoryFlow> {
public:
  static constexpr const char* TEXT_PREPARING = "A scene unfolds...";
  static constexpr const char* TEXT_TAP = "Tap to advance the tale...";
  static constexpr const char* TEXT_WAITING = "The tale doth unfold further...";
  static constexpr const char* TEXT_ENDING =
      "The bell rang, and I woke up from my dream, finding my dear {girl_name} peacefully sleeping beside me. As I "
      "yawned, I quickly drifted back to sleep.";
  static constexpr const char* TEXT_ALTERNATIVE = "Proceed to an alternative scene";
  static constexpr float WAIT_SECONDS = 1;
  static constexpr float SPAM_CHECK_SECONDS = 0.5f;
  // The request of a turn whose answer is replaced by the canned ending.
  static constexpr int LAST_TRY = 3;

  // view and services must outlive the flow; player gives the player record (it is replaced when
  // the record is loaded, so it is looked up each time).
  StoryFlow(IStoryView& view, IStoryServices& services, std::function<PlayerSecret*()> player);
  ~StoryFlow();

  // The id of the option guard's delayed call.
  std::string spamCheckId = "m_isSpamChecking";
  // The story played (the companion's own record, set by the profile).
  std::shared_ptr<StoryGF> currentStoryGF;
  int64_t CurrentBotID() const { return m_CurrentBotID; }
  int ChatId() const { return m_chatId; }
  bool IsSpamChecking() const { return m_isSpamChecking; }
  bool IsTyping() const { return m_IsTyping; }

  // Opens the current companion's story.
  void Show();
  // Cancels the waits (unless cancelled already) and the pending request.
  void Hide();
  bool IsNeedShowIntroduce() const { return !currentStoryGF || currentStoryGF->lastOptionId < 0; }

  engine::Promise<void> ShowChatAsync();
  engine::Promise<void> ShowIntroduce();
  // One request of a turn; count is how many requests of this turn came before.
  engine::Promise<void> Chat(int optionId, int64_t botId, std::string content, int count);
  // Shows the companion's stored options (nothing for a companion not shown).
  void SetOptions(int64_t botId);
  // A tap on option button index (what the button shows).
  void OnOptionTapped(const ChatStoryOption& option);
  // A bubble (when isShowUI) and the stored message (when isUpdateData).
  void AddChatMessage(const std::string& content, bool isPlayer, bool isShowUI, bool isUpdateData);
  // The list redrawn from the stored page; the typing bubble goes.
  engine::Promise<void> RemoveTypingAndRefreshChat();
  // The story badge flag of botId: off while that story is on screen.
  void EnableNoti(int64_t botId);

  // Narration in italics, speech (between double quotes) upright with its quotes.
  static std::string GetContentBot(std::string_view text);

private:
  using Weak = std::weak_ptr<StoryFlow>;

  static engine::Promise<void> RunShowChatAsync(Weak self, int opening);
  static engine::Promise<void> RunShowIntroduce(Weak self, int opening);
  static engine::Promise<void> RunChat(Weak self, int optionId, int64_t botId, std::string content, int count);
  static engine::Promise<void> RunRetryAfterTap(Weak self, int optionId, int64_t botId, std::string content);
  static engine::Promise<void> RunRefresh(Weak self, int generation);
  void OnReply(int optionId, std::string content, int count, const ChatData& data);
  void Send(const ChatStoryOption& option);
  void NewStory();
  void AddTyping();
  // The list redrawn from the stored page, the typing bubble kept when a reply is awaited.
  engine::Promise<void> Redraw();
  PlayerSecret& Player() const;
  std::shared_ptr<GirlFriend> CurrentGF() const;
  std::string FirstName() const;
  bool IsRebuildPending() const { return m_Rebuild.IsPending(); }

  IStoryView& m_View;
  IStoryServices& m_Services;
  std::function<PlayerSecret*()> m_Player;
  mutable std::unique_ptr<PlayerSecret> m_Blank;
  int64_t m_CurrentBotID = 0;
  int m_chatId = 0;
  engine::CancellationToken m_CancelTokenSource;
  engine::CancellationToken m_promisesCancelTokenSource;
  bool m_isSpamChecking = false;
  bool m_IsTyping = false;       // a reply is awaited: the list ends with the typing bubble
  bool m_IsTypingShown = false;  // ... and the bubble is drawn
  int m_Generation = 0;
  engine::Promise<void> m_Rebuild = engine::Promise<void>::Empty();
};

}  // namespace ZEV
