#pragma once
// Story mode inside the chat screen: the story area under "ChatStory" (the status panel
// "IntroducePanel" with its line "Context", the option column "Options" with its StoryOption
// buttons, the tap target "BtnTapAnyWhere" over the list and a hidden text input) and the bridge
// between the story rules (StoryFlow) and the scene: it draws what the rules show, and hands them
// the backend, the store, the advert hub, game-time waits and delayed calls.
//
// The chat screen calls Show, Hide, ResizeChat and RemoveTypingAndRefreshChat; the profile sets
// currentStoryGF (the companion's own record) before it opens the screen in Story mode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUI.h"
#include "chat/IStoryServices.h"
#include "chat/IStoryView.h"
#include "core/_BaseBehaviour.h"
#include "data/StoryGF.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"

namespace engine {
class WaitSignal;
}
namespace engine::ui {
class Button;
class InputField;
class LayoutElement;
class Text;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace ZEV {

class ScreenChat;
class StoryFlow;
class StoryOption;

class StoryMode : public _BaseBehaviour, public IStoryView, public IStoryServices {
public:
  StoryMode();
  ~StoryMode() override;

  // Builds the story area "ChatStory" under the chat screen's node and returns its StoryMode.
  static StoryMode* Create(engine::Node* screenNode, ScreenChat* screen, ChatUI* list, engine::ui::LayoutElement* botChat,
                           float topInset);

  // Opens the story of the current companion.
  void Show();
  // Cancels what the story waits for.
  void Hide();
  // Sizes the bottom area to the status panel or the option column.
  void ResizeChat() override;
  // Redraws the list from storage.
  engine::Promise<void> RemoveTypingAndRefreshChat();
  bool IsNeedShowIntroduce() const;
  // The rules' operations (StoryFlow), reached through the component as the chat screen knows it.
  engine::Promise<void> ShowChatAsync();
  engine::Promise<void> ShowIntroduce();
  engine::Promise<void> Chat(int optionId, int64_t botId, const std::string& content, int count);
  void SetOptions(int64_t botId);
  void AddChatMessage(const std::string& content, ChatUI::enumChatMessageType type, bool isShowUI, bool isUpdateData);
  void EnableNoti(int64_t botId);
  static std::string GetContentBot(const std::string& text);
  static ChatUI::enumChatMessageType GetChatMessageType(const ChatMessageInfo& row) { return ChatUI::GetChatMessageType(row); }

  // "m_isSpamChecking" followed by the instance id of the component's object.
  std::string TWEEN_ID_SPAMCHECK() const;
  // Every StoryOption under the option column, inactive ones included (collected once).
  const std::vector<engine::Weak<StoryOption>>& listStoryOption();
  StoryFlow& Flow() { return *m_Flow; }

  // Replaces the story chat request (tests).
  using ChatStoryCall = std::function<engine::Promise<ChatResponse>(int64_t, int32_t, int32_t, const std::string&,
                                                                    engine::CancellationToken)>;
  ChatStoryCall chatStoryOverride;

  // Layout references.
  engine::Weak<engine::ui::Text> tmpContext;
  engine::Weak<engine::ui::Button> btnTapAnyWhere;
  engine::Weak<engine::Node> introduceObj;
  engine::Weak<engine::Node> optionParentObj;
  engine::Weak<ChatUI> chatUI;
  engine::Weak<engine::ui::InputField> inputNormal;
  engine::Weak<engine::ui::LayoutElement> botChat;
  engine::Weak<ScreenChat> screenChat;
  // The story played: the companion's own record.
  std::shared_ptr<StoryGF> currentStoryGF;
  int64_t currentBotID = 0;
  float m_IntroduceSize = 0;

  // IStoryView.
  void ShowStatus(const std::string& line) override;
  void ShowTapTarget(bool shown) override;
  engine::Promise<bool> WaitTap(engine::CancellationToken token) override;
  int OptionButtonCount() const override;
  void SetOptionButton(int index, const ChatStoryOption* option, const std::string& gfName) override;
  void ShowOptionColumn(bool shown) override;
  void ClearList() override;
  void AddBubble(const std::string& text, bool isPlayer) override;
  void AddStoredRow(const std::shared_ptr<ChatMessageInfo>& row) override;
  void AddTypingBubble() override;
  void ScrollToBottom() override;
  bool IsOnScreen() const override;
  void RefreshStoryBadge() override;
  void ShowProfile() override;
  void CheckShowFullAdsChat() override;
  std::string ScreenPosition() const override;

  // IStoryServices.
  engine::Promise<ChatResponse> ChatStory(int64_t botId, int32_t storyId, int32_t optionId, const std::string& content,
                                          engine::CancellationToken token) override;
  StoryGF GetRndStoryGF() override;
  engine::Promise<GamePlayGroup::PagePtr> GetListChatMessage(int64_t botId) override;
  engine::Promise<void> ClearChatContent(int64_t botId) override;
  engine::Promise<void> AddChatContent(int64_t botId, const ChatMessage& message) override;
  void ShowFullAds(const std::string& position, Action close, Action cantShow) override;
  void ShowRewardAds(Action reward, Action skip, Action closedEarly) override;
  bool IsRewardLoaded() override;
  void PushBoxEvent(BoxEvent event, const std::string& position) override;
  engine::Promise<bool> Wait(float seconds, engine::CancellationToken token) override;
  void DelayedCall(const std::string& id, float seconds, Action fn) override;
  void KillDelayedCall(const std::string& id) override;
  void SaveData() override;

private:
  std::shared_ptr<StoryFlow> m_Flow;
  std::vector<engine::Weak<StoryOption>> m_ListStoryOption;
  bool m_IsListCollected = false;
  engine::Weak<engine::ui::VerticalLayoutGroup> m_OptionLayout;
  std::shared_ptr<engine::WaitSignal> m_TapSignal;
};

}  // namespace ZEV
