#pragma once
// The chat screen: the current companion's conversation as bubbles, the header, the bottom bar in
// its two layouts (plain input, or the suggestion boxes over an input) and story mode's area.
//
// Showing runs the preparation at every show (also when already shown): header, bottom area, the
// list's first layout, the companion's name and picture, then ShowChatAsync loads her newest page
// and rebuilds the list from storage. Paging back (10 rows a step) runs when the list is scrolled
// to its top, one load at a time, and is blocked from each Show until its load finished. The
// bottom bar rides above the on-screen keyboard (KeyboardHelper's listener).
//
// Sending: one chat request per companion is out at a time (Game::dictBlockSendChatServer). A
// message typed meanwhile is stored, shown Sending and queued; when her reply has waited out its
// display delay and is handed over, the oldest queued message goes out. A failed request marks
// its row and every row queued behind it Error (resend) at once; nothing more is sent into the
// failure. A reply is stored when it arrives (so a run that ends during the delay still shows it
// next time) and hidden by its row id until its delay ends, while a typing bubble shows.
//
// Per companion, for the whole run and in memory only: the status that the next rebuild gives to
// her pending player messages from earlier runs (m_DictStatus), the replies outstanding
// (m_DictBotReplyID), the replies waiting out their display delay (listDelayChatResponse) and
// her send queue. Rows this run sent or queued carry their own stored status; the rest of the
// pending player bubbles gathered by a rebuild (m_ListMesUI, m_FirstChatId the first one's row
// id) take the companion's status, saved at the end of the frame for exactly those rows. The
// first Normal-mode showing of a companion in a run marks her unanswered messages failed.
//
// Main thread only; every await resumes on it, and each continuation checks the screen still
// exists.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/ChatResponse.h"
#include "chat/ChatUI.h"
#include "core/ScreenUI.h"
#include "data/ChatMessageInfo.h"
#include "data/ChatStoryOption.h"
#include "data/MsgStatus.h"
#include "data/PlayerSecret.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/media/Color.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class Button;
class Image;
class InputField;
class LayoutElement;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace ZEV {

class MessageUI;
class StoryMode;
class StoryOption;
class UIGroup;

class ScreenChat : public ScreenUI {
public:
  // Set by the caller before the screen is shown.
  enum class ChatMode { Normal = 0, Story = 1 };
  // Player messages between two chat interstitials.
  static constexpr int NUMBER_CHAT_SHOW_ADS = 5;
  static constexpr float HEADER_HEIGHT = 200;

  // The hidden screen "ScreenChat" under parent with its whole widget tree.
  static ScreenChat* Create(engine::Node* parent);
  // Registers the screen; showing it hides the other screens at once.
  void LocateScreen() override;

  // The display text of a raw reply: option lines dropped (a first line that looks like one is
  // kept), white space trimmed at both ends. An empty text gives an empty text.
  static std::string ConvertContent(std::string_view rawContent);

  // Prepares and shows the screen for the current companion (also when shown already).
  void Show() override;
  // Story mode's Hide, then the screen's.
  void Hide() override;
  // Loads the companion's page and rebuilds the list; settles when paging is allowed again.
  // In Story mode it only marks her messages read (story mode owns the page and the list).
  engine::Promise<void> ShowChatAsync();
  // One page step further back, when the companion has older rows; the view stays on the same
  // messages. A call while a load runs does nothing.
  engine::Promise<void> LoadMoreChat();
  // The keyboard's height in screen pixels (0: down): the bars ride above it, and the option
  // boxes hide while it is up.
  void OnKeyboardHeightChanged(int keyboardHeight);
  // Screen pixels to the canvas units of rect: keyboardHeight / (screen height / rect height) in
  // single-precision floats, truncated towards zero.
  static int GetRelativeKeyboardHeight(const engine::ui::RectTransform* rect, int keyboardHeight);
  static int GetRelativeKeyboardHeight(float screenHeight, float rectHeight, int keyboardHeight);
  // Lifts both bars (and the strip below them) by relativeHeight units above the banner area.
  void SetInputFieldPos(int relativeHeight);
  // Recomputes the bottom bar's height for the layout in use.
  void ResizeChat();
  // Stores the bar's height and lets the list take the room left.
  void SetBottomChatSize(float size);
  // Replies of the companion still waiting out their display delay.
  int CountDelayChatResponse(int64_t botId) const;
  // "story_N" in Story mode, "chat_suggestion_N" in Normal mode (the run state's versions).
  std::string ScreenPosition() const;

  // What the chat reaches outside the screen. Tests set fakes; an empty member uses the backend
  // object (chat, probe) or the services hub (adverts).
  struct Ports {
    // The chat request of a message; rowId names it to the backend (its idempotency key).
    std::function<engine::Promise<ChatResponse>(const std::string& text, int64_t botId,
                                                PlayerSecret::CurrencyType currency, bool isResend, int64_t rowId)>
        chat;
    // The connectivity probe (its popup when offline).
    std::function<engine::Promise<bool>()> probe;
    // An interstitial under the cool-down: true when one was asked for.
    std::function<bool(float timeCondition)> showFullAdsWithTime;
    // An interstitial; close runs after it closed or failed, at once when adverts are off.
    std::function<void(std::function<void()> close)> showFullAds;
    // A rewarded advert; close runs only after a full view (at once when adverts are off).
    std::function<void(std::function<void()> close)> showRewardAds;
  };
  Ports ports;

  // --- sending and replies ---
  // The send buttons: the input's text goes out as the player's message when the chat price in
  // the chat currency is affordable (the backend charges it; nothing is deducted here).
  void OnSendChatEvent();
  // The list's new player bubble: stored (Sending), counted for adverts, shown, sent or queued.
  void OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType, MessageUI* messageUI,
                     bool isResend);
  // The request for a stored message of the current companion, or its place in her queue while
  // one is out. keyRowId names the message to the backend (0: rowId).
  void SendChat(const std::string& text, bool isResend, int64_t rowId = 0, int64_t keyRowId = 0);
  // A reply that waited out its display delay: shown (or counted unread), its options offered,
  // and her next queued message sent.
  void AddChatResponse(ChatResponse res);
  // The display delay of a reply in seconds: its length in UTF-16 units / 30 (whole seconds)
  // less the time since the message went out, kept within 5 to 10.
  static float GetDelayResponse(size_t utf16Length, float elapsedSeconds);
  // The companion typing: a bubble "Typing..." in italics that bounces (an older one goes first
  // when isCheckDuplicate).
  engine::Promise<void> AddChatTyping(bool isCheckDuplicate);
  // The canned answer to a report reason: shown and stored as hers.
  engine::Promise<void> ResponeReport(int32_t id);
  // Rows of this run's sending that show their own stored status.
  bool IsSendingRow(int64_t rowId) const { return m_LaneRows.contains(rowId); }
  // Messages of the companion queued behind her request in flight.
  size_t CountQueuedChat(int64_t botId) const;

  // --- reply text and options ---
  // message = the display text; options = the reply's option lines when isLastChat (type before
  // the first ":" after the leading dash, content the rest, both trimmed; a line without ":" is
  // skipped), none otherwise.
  static void ProcessContent(std::string_view rawContent, std::string& message,
                             std::optional<std::vector<ChatStoryOption>>& options, bool isLastChat);
  // Fills and shows the SA and HS boxes for the companion on screen (never hides one).
  void SetOptions(int64_t botId, const std::optional<std::vector<ChatStoryOption>>& listOp, const std::string& gfName);
  // The SA box: an interstitial, then its text goes out (also when the advert fails or is off).
  void OnClickSAOption();
  // The HS box: a rewarded advert, then its text goes out only after a full view.
  void OnClickHSOption();

  // --- adverts ---
  // After each player message: counts it and asks for an interstitial every few messages while
  // chat is paid in energy.
  void CheckShowFullAdsChat();
  // A canned reply of the run state's spam set as the current companion's answer (counted as
  // outstanding, shown through AddChatResponse, saved). Nothing calls it: the run state's spam
  // settings carry no behaviour.
  void SendSpamHindrance();

  // Rebuilds the list when the companion is on screen; outstanding replies stay counted, and the
  // typing bubble comes back while one of hers waits out its delay.
  engine::Promise<void> RefreshChatAndCheckAddTyping(int64_t botId, bool loadMoreChat);
  // The rebuild from storage: her page (grown one step with loadMoreChat), companion rows with
  // their display text, player rows with their stored text and badge; the pending player bubbles
  // take her status (saved). With loadMoreChat the view stays where it was, else at the bottom.
  engine::Promise<void> RemoveTypingAndRefreshChat(bool loadMoreChat);
  // Sets the companion's status; for the companion on screen the pending bubbles take it and it
  // is saved at the end of the frame for exactly their rows. isNeedSave has no effect.
  void SetCurrentStatusChat(int64_t botId, MsgStatus status, bool isNeedSave = true);
  // Exactly these rows of hers take the status: stored now, and their bubbles on screen.
  void SetCurrentStatusChat(int64_t botId, MsgStatus status, const std::vector<int64_t>& rowIds);
  // A reply of the companion waiting out its delay shows this text.
  bool IsDelayChatResponse(int64_t botId, const std::string& message) const;
  // Hides the reaction bar, then shows it under the newest companion bubble when there is one.
  void CheckActiveReact(const std::shared_ptr<ChatMessageInfo>& lastChat);
  // The resend button of a failed bubble: the row goes and its text is sent again at the end of
  // the chat, with no price test, under the first send's idempotency key.
  void OnClickResend(int64_t chatId, const std::string& content);
  // Back: the start screen with the focus-chat flag, else the profile.
  void ClickBtnBackChat();
  // The companion's profile.
  void ClickBtnProfile();

  bool IsLoadingMoreChat() const { return m_IsLoadingMoreChat; }
  bool IsBlockScrollRectLoadChat() const { return m_IsBlockScrollRectLoadChat; }
  float BottomChatSize() const { return m_BottomChatSize; }
  int KeyBoardRelativeHeight() const { return m_KeyBoardRelativeHeight; }

  // Layout references.
  engine::Weak<engine::Node> panelHeaderNormal, panelHeaderProfile;
  engine::Weak<engine::ui::Button> btnBack, btnBackProfile, btnProfile;
  engine::Weak<engine::ui::RawImage> imgProfile;
  engine::Weak<engine::ui::AspectRatioFitter> imgProfileAspect;
  engine::Weak<engine::ui::Text> titleTxt, titleTxtProfile;
  engine::Weak<engine::ui::RawImage> bgImage;
  engine::Weak<engine::ui::AspectRatioFitter> bgImageAspect;
  engine::Weak<engine::ui::RectTransform> layout;
  engine::Weak<ChatUI> chatUI;
  engine::Weak<engine::Node> normalChatObj, chatSuggestionObj, chatStoryObj;
  engine::Weak<engine::ui::RectTransform> bottomInput, bottomSuggestion, bottomNotchIp;
  // Where the banner advert covers the bottom edge: the column, the bars and story mode's area
  // stand on it.
  engine::Weak<engine::ui::RectTransform> bannerArea;
  engine::Weak<engine::ui::LayoutElement> botChat;
  engine::Weak<engine::Node> botThinkingObj;
  engine::Weak<StoryOption> SA_Option, HS_Option;
  engine::Weak<engine::ui::InputField> inputNormal, inputSuggest;
  engine::Weak<engine::ui::Button> btnSend, btnSendSuggestion;
  engine::Color colorInputSelect = engine::Color::White();
  engine::Color colorInputNonSelect = engine::Color::White();
  engine::Weak<engine::Node> costNormalChat;
  engine::Weak<engine::ui::Text> costNormalChatText;
  engine::Weak<StoryMode> storyMode;
  engine::Weak<engine::ui::RectTransform> chatView, chatContent;
  engine::Weak<engine::ui::ScrollRect> chatScrollRect;
  float normalChatHeightSize = 150;

  // State.
  ChatMode chatMode = ChatMode::Normal;
  int64_t currentBotID = 0;
  std::map<int64_t, MsgStatus> m_DictStatus;
  std::map<int64_t, int> m_DictBotReplyID;
  std::vector<ChatResponse> listDelayChatResponse;
  std::vector<engine::Weak<MessageUI>> m_ListMesUI;
  int64_t m_FirstChatId = -1;
  bool m_IsShowSA = false;
  bool m_IsShowHS = false;
  bool m_IsFirstOpenBot = false;
  bool m_IsBotTyping = false;

protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  struct PendingStatusSave {
    int64_t botId = 0;
    std::vector<int64_t> ids;
    MsgStatus status = MsgStatus::None;
  };

  static engine::Promise<void> RunShowChatAsync(engine::Weak<ScreenChat> self, int64_t botId);
  static engine::Promise<void> RunLoadMoreChat(engine::Weak<ScreenChat> self);
  static engine::Promise<bool> RunRebuild(engine::Weak<ScreenChat> self, bool loadMoreChat);
  // One message of the send queue.
  struct QueuedChat {
    int64_t rowId = 0;
    int64_t keyRowId = 0;
    std::string text;
    bool isResend = false;
  };
  // One companion's sending: the message whose request is out (or whose reply waits out its
  // delay) and those typed meanwhile, oldest first.
  struct SendLane {
    std::optional<QueuedChat> current;
    std::deque<QueuedChat> queue;
  };
  static engine::Promise<void> RunChatMessage(engine::Weak<ScreenChat> self, int64_t botId, std::string text,
                                              bool isResend, int64_t keyRowId);
  static engine::Promise<void> RunRequest(engine::Weak<ScreenChat> self, int64_t botId, QueuedChat message);
  static engine::Promise<void> RunAddChatResponse(engine::Weak<ScreenChat> self, ChatResponse res);
  static engine::Promise<void> RunAddChatTyping(engine::Weak<ScreenChat> self, bool isCheckDuplicate);
  static engine::Promise<void> RunResend(engine::Weak<ScreenChat> self, int64_t botId, int64_t chatId,
                                         std::string content);
  void StartRequest(int64_t botId, QueuedChat message);
  // The request failed (err: the rejection's text, empty for no result): her block lifts, the
  // message and the ones queued behind it show Error with resend.
  void FailRequest(int64_t botId, const std::string& err);
  // After a hand-over or a failure: her block lifts; with sendNext the oldest queued goes out.
  void ReleaseLane(int64_t botId, bool sendNext);
  // The reply arrived: stored unread (once per backend id) and hidden until handed over.
  void StoreArrivedReply(int64_t botId, const ChatData& data);
  bool IsWaitingReplyRow(const ChatMessageInfo& row) const;
  void PutTyping();
  void SendOption(const engine::Weak<StoryOption>& box);
  void PushPositionEvent(bool isSA);
  engine::Promise<ChatResponse> PostChat(const std::string& text, int64_t botId, PlayerSecret::CurrencyType currency,
                                         bool isResend, int64_t rowId);
  engine::Promise<bool> Probe();
  bool AskFullAdsWithTime(float timeCondition);
  void AskFullAds(std::function<void()> close);
  void AskRewardAds(std::function<void()> close);
  engine::Routine IE_SaveStatusChat();
  void FlushStatusSave();
  void OnChatScrolled();
  // The banner area's height, 0 while it is hidden.
  float BannerInset() const;
  // Puts the column, the bars (lifted by the keyboard) and story mode's area on the banner area.
  void PlaceBottomAreas();
  void ShowCompanionPicture();
  void ShowPicture(const std::shared_ptr<engine::media::Texture>& texture);
  void ShowChatCost();
  void SetInputBackground(engine::ui::InputField* field, bool isFocused);
  ScreenUI* ProfileScreen() const;
  // Shows target and makes sure the chat is no longer on screen.
  void LeaveFor(UIGroup* ui, ScreenUI* target);
  void MarkProfileReaded();

  float m_BottomChatSize = 0;
  int m_KeyBoardRelativeHeight = 0;
  bool m_IsBlockScrollRectLoadChat = true;
  bool m_IsLoadingMoreChat = false;
  std::string m_PictureUrl;  // the picture the background waits for or shows
  engine::Weak<engine::ui::VerticalLayoutGroup> m_SuggestionLayout;
  std::vector<engine::Weak<engine::ui::RectTransform>> m_SuggestionChildren;
  bool m_IsSuggestionLooked = false;
  std::unique_ptr<PendingStatusSave> m_PendingSave;
  engine::RoutineHandle m_SaveRoutine;
  // Only the newest rebuild draws: each one takes a number, and one overtaken draws nothing.
  uint64_t m_RebuildGeneration = 0;
  std::map<int64_t, SendLane> m_Lanes;
  std::set<int64_t> m_LaneRows;  // player rows this run sent or queued: they show their stored status
  // Stored replies still waiting out their delay, by companion and backend id (a row not yet
  // inserted is matched by object).
  struct WaitingReply {
    int64_t botId = 0;
    int64_t chatId = 0;
    std::shared_ptr<ChatMessageInfo> row;
  };
  std::vector<WaitingReply> m_WaitingReplies;
  // The row whose first send names a resend, while the resend's bubble is being added.
  int64_t m_ResendKeyRow = 0;
};

}  // namespace ZEV
