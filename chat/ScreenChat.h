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
// Per companion, for the whole run and in memory only: the status that the next rebuild gives to
// her pending player messages (m_DictStatus), the replies outstanding (m_DictBotReplyID) and the
// replies waiting out their display delay (listDelayChatResponse). A rebuild collects the
// pending player bubbles in m_ListMesUI (m_FirstChatId the first one's row id) and hands them the
// companion's status, which is saved at the end of the frame for exactly those rows. The first
// Normal-mode showing of a companion in a run marks her unanswered messages failed.
//
// Main thread only; every await resumes on it, and each continuation checks the screen still
// exists.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/ChatResponse.h"
#include "core/ScreenUI.h"
#include "data/ChatMessageInfo.h"
#include "data/MsgStatus.h"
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

class ChatUI;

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

  // Rebuilds the list when the companion is on screen; outstanding replies stay counted.
  engine::Promise<void> RefreshChatAndCheckAddTyping(int64_t botId, bool loadMoreChat);
  // The rebuild from storage: her page (grown one step with loadMoreChat), companion rows with
  // their display text, player rows with their stored text and badge; the pending player bubbles
  // take her status (saved). With loadMoreChat the view stays where it was, else at the bottom.
  engine::Promise<void> RemoveTypingAndRefreshChat(bool loadMoreChat);
  // Sets the companion's status; for the companion on screen the pending bubbles take it and it
  // is saved at the end of the frame for exactly their rows. isNeedSave has no effect.
  void SetCurrentStatusChat(int64_t botId, MsgStatus status, bool isNeedSave = true);
  // A reply of the companion waiting out its delay shows this text.
  bool IsDelayChatResponse(int64_t botId, const std::string& message) const;
  // Hides the reaction bar after a rebuild.
  void CheckActiveReact(const std::shared_ptr<ChatMessageInfo>& lastChat);
  // The resend button of a failed bubble.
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
};

}  // namespace ZEV
