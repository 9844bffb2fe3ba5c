#pragma once
// The scrolling list of chat bubbles and tags that the chat screen, story mode and the developer
// test screens draw into. It keeps no chat data: callers clear it and rebuild it from storage
// whenever the conversation changes.
//
// Items are built from templates (functions that build a bubble or tag under a parent), sized to
// their text and stacked, in the order added, by the one vertical layout on the content: a text
// bubble sits in a holder "LayoutObject-N" that takes its size, a picture bubble in a holder too,
// a tag on its own. The content is anchored to the bottom of the view, so its anchored y is 0 at
// the newest message and (view height - content height) at the oldest. A time tag goes in when a
// minute has passed since the last one (a clear starts from midnight, so a rebuild stamps one tag
// with the time of the rebuild). Each side plays its sound on the list's audio source.
//
// A clear keeps the bubbles of stored rows and the tags aside: the rebuild that follows takes back,
// in order, every one it shows again with the same text (renamed to its new place) and builds
// only the others, placed before the kept ones, so paging back builds just the older rows. What
// the rebuild does not take is destroyed when it is over (scrolling to the bottom, the end of the
// frame, a hide or the next clear); until then it stays out of chatItems.
//
// Main thread only, except subscribing to the two events, which is safe from any thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chat/ChatItem.h"
#include "data/ChatMessageInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/DateTime.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/SharedEvent.h"
#include "engine/media/Sprite.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class InputField;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace ZEV {
class MessageUI;
class ReactMessagePanel;
}  // namespace ZEV

class ChatUI : public engine::Behaviour {
public:
  enum class enumChatMessageType { MessageLeft = 0, MessageRight = 1 };
  using chatMessage = engine::SharedEvent<const std::string&, enumChatMessageType>;
  using chatMessageWithUI = engine::SharedEvent<const std::string&, enumChatMessageType, ZEV::MessageUI*, bool>;
  // Builds a bubble under the parent and returns its MessageUI (rectChat, txt, messageBox,
  // giftImage set; children "MessageBox" and "MessageBox/MessageText"; optional "Face/FaceImage").
  using BubbleTemplate = std::function<ZEV::MessageUI*(engine::Node* parent)>;
  // Builds a tag under the parent with its label child ("DateTimeText" or "NoticeText").
  using TagTemplate = std::function<engine::Node*(engine::Node* parent)>;

  // Once per list: the time tag starts at midnight, the widest bubble becomes the list's width x
  // messageRatio, the view height is taken, and an audio source is added when a sound is set.
  void Init();
  // Turns text into a player bubble and raises both events. A blank content takes the input
  // field's trimmed text (nothing when that is blank too) and clears and deselects the field; a
  // content that is not blank is used as it is and the field is left alone.
  void SendInputChatMessage(std::string content, bool isResend);
  // A text bubble on the side of the type; null (and nothing added) without its template.
  ZEV::MessageUI* AddChatMessage(const std::string& text, enumChatMessageType type);
  // The bubble of a stored row: its text, badge and first reaction; the reaction bar follows a
  // companion row and lets go after a player row.
  ZEV::MessageUI* AddChatMessage(const std::shared_ptr<ZEV::ChatMessageInfo>& row);
  // The same showing another text than the stored one (a reply's display text).
  ZEV::MessageUI* AddChatMessage(const std::shared_ptr<ZEV::ChatMessageInfo>& row, const std::string& shownText);
  // A time tag "HH:MM" of the local clock.
  void AddDateTimeTag();
  // A centred notice line.
  void AddNoticeTag(const std::string& text);
  // A picture bubble, at most MESSAGE_MAX_WIDTH wide.
  void AddChatImage(const std::shared_ptr<engine::media::Sprite>& sprite, enumChatMessageType type);
  // Removes every item and resets the content.
  void ClearChatItems();
  // Ends the rebuild that follows a clear now rather than at the end of the frame: destroys what
  // it did not take, puts the reaction bar where it belongs and places the content.
  void FinishReuse();
  void RemoveChatItem(const ChatItem& item);
  // Lays the list out now, then sizes the content and scrolls to the newest message.
  void SetScrollToBottom();
  void ForceUpdateLayoutChat();
  void UpdateContentMinSize();
  void InstallContent();
  void CalcContentHeight();

  ChatItem* GetChatItem(int index);
  int GetChatItemCount() const { return static_cast<int>(chatItems.size()); }
  std::vector<ChatItem>& GetChatItems() { return chatItems; }
  ChatItem* GetLastChatItem() { return chatItems.empty() ? nullptr : &chatItems.back(); }
  static enumChatMessageType GetChatMessageType(const ZEV::ChatMessageInfo& row) {
    return row.isUser ? enumChatMessageType::MessageRight : enumChatMessageType::MessageLeft;
  }
  // U+4E00 to U+9FA5.
  static bool isChinese(char16_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
  // Any UTF-16 unit of the text is such a character.
  static bool isChineseString(std::string_view utf8);
  static float checkChineseString(std::string_view utf8) { return isChineseString(utf8) ? 1.1f : 1.0f; }
  // Length of the text in UTF-16 units.
  static size_t Utf16Length(std::string_view utf8);
  // Logs the value (as an error, so it shows on a device) and sets the content's anchored y.
  void SetContentTransformPosY(float y);

  // Scene references.
  engine::Weak<engine::ui::ScrollRect> scrollRect;
  engine::Weak<engine::ui::RectTransform> contentTransform;
  engine::Weak<engine::ui::InputField> inputField;
  engine::Weak<engine::ui::RectTransform> layoutChat;
  std::shared_ptr<engine::media::Sprite> leftFaceSprite, rightFaceSprite;
  TagTemplate dateTimeTag, noticeTag;
  BubbleTemplate chatLeftMessageBox, chatRightMessageBox;
  std::shared_ptr<engine::audio::AudioClip> chatLeftMessageSound, chatRightMessageSound;
  engine::Weak<ZEV::ReactMessagePanel> reactMsg;
  std::string reactIdStr;

  // Tunable sizes, canvas units.
  float MESSAGE_ICONS_WIDTH = 190;
  float MESSAGE_ICONS_HEIGHT = 100;
  float MESSAGE_MIN_WIDTH = 300;
  float MESSAGE_MAX_WIDTH = 900;
  float MESSAGE_RIGHT_MAGIN = 10;
  float MESSAGE_SPRITE_BORDER_WIDTH = 25;
  float messageRatio = 0.6666667f;

  // Run state.
  float contentMinSize = 0;
  float contentHeight = 0;
  engine::Weak<engine::ui::Text> prevText;
  engine::Weak<engine::audio::AudioSource> audioSource;
  std::vector<ChatItem> chatItems;
  engine::DateTime timeTag;
  bool isInit = false;
  bool m_IsAddReactHeight = false;

  chatMessage OnChatMessage;
  chatMessageWithUI OnChatMessageWithUI;

  engine::ui::RectTransform* rootTransform();

protected:
  void LateUpdate() override;
  void OnDisable() override;

private:
  // A kept tag further on than this is not looked for (a rebuild stamps one time tag, at its top);
  // a row's bubble is looked for among all kept items.
  static constexpr size_t KEPT_TAG_LOOKAHEAD = 4;

  float ViewHeight() const;
  // A text bubble; one the rebuild may keep when source says what it shows.
  ZEV::MessageUI* AddTextBubble(const std::string& text, enumChatMessageType type, const ChatItem::Source& source);
  // The kept item showing the same (skipped kept items are destroyed), moved to the end of
  // chatItems; null when there is none.
  ChatItem* TakeKept(const ChatItem::Source& source, std::string_view text, ChatItem::enumChatItemType type);
  bool HasKept() const { return m_KeptNext < m_Kept.size(); }
  // Moves a node made during a rebuild before the kept items still to come.
  void PlaceBeforeKept(engine::Node* node);
  // Destroys the kept items [from, to).
  void DropKept(size_t from, size_t to);
  void EndReuse();
  // The reaction bar follows the newest companion bubble.
  void FollowWithBar(engine::Node* holder);
  // Sets the state a bubble starts with, which a kept bubble takes again.
  void PrepareBubble(ZEV::MessageUI* ui, bool isRight);
  // Adds the reaction bar's height once after each clear.
  void AddReactMgsHeight();
  void PlaySound(enumChatMessageType type);
  // A time tag when a minute has passed since the last one.
  void CheckTimeTag();
  engine::DateTime ItemTime() const;
  // A new holder "LayoutObject-N" at the end of the stack.
  engine::Node* NewHolder();
  // Sizes the holder's place in the stack to height h.
  static void SetHolderHeight(engine::Node* holder, float width, float height);
  void AddTag(const TagTemplate& make, std::string name, const char* label, const std::string& text,
              ChatItem::Source::Kind kind);
  static void SetFace(engine::Node* bubble, const std::shared_ptr<engine::media::Sprite>& face);
  const BubbleTemplate* TemplateFor(enumChatMessageType type) const;

  engine::Weak<engine::ui::RectTransform> m_rootTransform;
  std::vector<ChatItem> m_Kept;  // items of the last clear, in order; taken from m_KeptNext on
  size_t m_KeptNext = 0;
  engine::Weak<engine::Node> m_BarAfter;  // where the reaction bar goes once the rebuild is over
  engine::DateTime m_ClearTime;  // when the last clear was
  bool m_ScrollPending = false;           // the content is placed when the rebuild's reuse ends
};
