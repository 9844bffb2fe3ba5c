/*
 * Builds the node trees of the message list and wires their parts into the components that use
 * them. CreateList makes the clipped scroll view, its content stack and the reaction bar, then
 * gives ChatUI the bubble and tag makers as functions. ChatUI calls those later, once for each new
 * item, and sizes the result from its text. The makers therefore fix only anchors, insets and
 * fonts, and leave texts empty and optional pictures hidden.
 */
#include "chat/ChatListArt.h"

#include "chat/ChatIcons.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ReactMessagePanel.h"
#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ZEV {

namespace {

using engine::ui::RectTransform;

constexpr engine::Color LEFT_BOX = ScreenLayout::PANEL;
constexpr engine::Color RIGHT_BOX = ScreenLayout::ACCENT;
constexpr engine::Color SENDING = ScreenLayout::MUTED;
constexpr engine::Color SENT = ScreenLayout::ACCENT;
constexpr engine::Color FAILED = {0.851f, 0.314f, 0.263f, 1};

// label becomes the name of the text node, and ChatUI::AddTag finds the text by that name, so the
// names passed here and there must stay equal.
engine::Node* MakeTag(engine::Node* parent, const char* label, bool isItalic) {
  RectTransform* tag = engine::ui::CreateNode(parent, "Tag");
  // ChatUI::AddTag reads this height back as the room the tag takes. The width can stay 0 because
  // the content stack controls the width of its children.
  tag->SetSizeDelta({0, ChatListArt::TAG_HEIGHT});
  engine::ui::Text* text = engine::ui::CreateText(tag->GetNode(), label, "", ChatListArt::TAG_FONT, ScreenLayout::MUTED);
  text->GetRectTransform()->Stretch();
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  // Markup characters in a notice are shown as they are instead of being read as formatting.
  text->SetSupportRichText(false);
  if (isItalic) text->SetFontStyle(engine::media::FontStyle::Italic);
  text->raycastTarget = false;
  return tag->GetNode();
}

}  // namespace

MessageUI* ChatListArt::MakeBubble(engine::Node* parent, bool isRight) {
  RectTransform* root = engine::ui::CreateNode(parent, isRight ? "ChatRightMessageBox" : "ChatLeftMessageBox");
  const float side = isRight ? 1.0f : 0.0f;
  // Anchor and pivot share the holder's top corner on the bubble's own side, so when ChatUI sets
  // the size the bubble grows downwards and towards the middle.
  root->SetAnchors({side, 1}, {side, 1});
  root->SetPivot({side, 1});
  root->SetAnchoredPosition({0, 0});
  auto* ui = root->GetNode()->AddComponent<MessageUI>();
  ui->rectChat = root;

  engine::ui::Image* box = engine::ui::CreateImage(root->GetNode(), "MessageBox", isRight ? RIGHT_BOX : LEFT_BOX);
  box->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  // Leaves the GUTTER strip free on the inner side and 10 units above and below. A root 500 wide
  // has a box 430 wide, whichever side it is on.
  box->GetRectTransform()->SetOffsetMin({isRight ? GUTTER : 0.0f, 10});
  box->GetRectTransform()->SetOffsetMax({isRight ? 0.0f : -GUTTER, -10});
  ui->messageBox = box;

  // Within the box: 60 units each side and 30 above and below, so the text area is the bubble less
  // MESSAGE_ICONS_WIDTH across and less MESSAGE_ICONS_HEIGHT down.
  engine::ui::Text* text = engine::ui::CreateText(box->GetNode(), "MessageText", "", MESSAGE_FONT,
                                                  isRight ? ScreenLayout::PANEL : ScreenLayout::INK);
  text->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  // These insets add to those of the box: across, 60 + 60 + 70 = 190 units lie outside the text.
  // ChatUI adds MESSAGE_ICONS_WIDTH and MESSAGE_ICONS_HEIGHT to the measured text to get the
  // bubble's size, so insets and constants have to change together.
  text->GetRectTransform()->SetOffsetMin({60, 40});
  text->GetRectTransform()->SetOffsetMax({-60, -40});
  text->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  text->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
  text->raycastTarget = false;
  ui->txt = text;

  engine::ui::Image* gift = engine::ui::CreateImage(root->GetNode(), "GiftImage");
  gift->GetRectTransform()->Stretch();
  gift->raycastTarget = false;
  gift->GetNode()->SetActive(false);
  ui->giftImage = gift;

  // Only player bubbles get a badge and only companion bubbles get a reaction group. The other
  // side's fields on MessageUI stay unset, so code that handles both sides has to test them.
  if (isRight) {
    engine::ui::Image* badge = engine::ui::CreateImage(root->GetNode(), "Status", SENDING);
    RectTransform* rect = badge->GetRectTransform();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    // The badge covers 10 to 60 across, within the 70 units the box leaves free on the left.
    rect->SetAnchoredPosition({10, 16});
    rect->SetSizeDelta({50, 50});
    auto* button = badge->GetNode()->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(badge);
    auto* status = badge->GetNode()->AddComponent<MessageStatus>();
    status->m_Img = badge;
    status->m_ResendBtn = button;
    status->m_Sending = ChatIcons::Sprite(ChatIcons::Kind::Sending);
    status->m_Sent = ChatIcons::Sprite(ChatIcons::Kind::Sent);
    status->m_Error = ChatIcons::Sprite(ChatIcons::Kind::Error);
    status->m_SendingColor = SENDING;
    status->m_SentColor = SENT;
    status->m_ErrorColor = FAILED;
    ui->messageStatus = status;
    badge->GetNode()->SetActive(false);
  } else {
    RectTransform* group = engine::ui::CreateNode(root->GetNode(), "EmojiGroup");
    group->SetAnchors({1, 0}, {1, 0});
    group->SetPivot({0.5f, 0.5f});
    // The group's centre lies 66 units in from the right edge, 4 past the edge of the box, so the
    // reaction straddles the box's lower right corner.
    group->SetAnchoredPosition({-GUTTER + 4, 24});
    group->SetSizeDelta({64, 64});
    engine::ui::Image* icon = engine::ui::CreateImage(group->GetNode(), "EmojiIcon");
    icon->GetRectTransform()->Stretch();
    icon->raycastTarget = false;
    engine::ui::Image* burst = engine::ui::CreateImage(group->GetNode(), "EmojiBurst");
    burst->GetRectTransform()->SetSizeDelta({128, 128});
    burst->raycastTarget = false;
    burst->GetNode()->SetActive(false);
    ui->emojiGroup = group;
    ui->emojiIcon = icon;
    ui->emojiBurst = burst;
    group->GetNode()->SetActive(false);
  }
  return ui;
}

engine::Node* ChatListArt::MakeDateTimeTag(engine::Node* parent) { return MakeTag(parent, "DateTimeText", false); }
engine::Node* ChatListArt::MakeNoticeTag(engine::Node* parent) { return MakeTag(parent, "NoticeText", true); }

ChatUI* ChatListArt::CreateList(engine::Node* parent, std::string name) {
  // A clear picture over the whole view takes drags and the wheel between the bubbles.
  engine::ui::Image* view = engine::ui::CreateImage(parent, std::move(name), engine::Color::Clear());
  engine::Node* node = view->GetNode();
  node->AddComponent<engine::ui::RectMask2D>();
  auto* scroll = node->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;

  // The content hangs on the bottom edge of the view and grows upwards; ChatUI sets its height
  // through the offsets.
  RectTransform* content = engine::ui::CreateNode(node, "Content");
  content->SetAnchors({0, 0}, {1, 0});
  content->SetPivot({0.5f, 0});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* stack = content->GetNode()->AddComponent<engine::ui::VerticalLayoutGroup>();
  stack->childControlWidth = true;
  // The stack takes each child's height from its LayoutElement, which ChatUI fills in. As heights
  // are not expanded, a short conversation keeps its row heights and gathers at the top of the
  // content.
  stack->childControlHeight = true;
  stack->childForceExpandWidth = true;
  stack->childForceExpandHeight = false;
  stack->childAlignment = engine::ui::TextAnchor::UpperCenter;
  stack->padding.left = 24;
  stack->padding.right = 24;
  scroll->SetContent(content);
  scroll->SetViewport(view->GetRectTransform());

  // Init is not called here. It derives the widest bubble from the list's own width, so the caller
  // should place the rectangle before Init runs.
  auto* list = node->AddComponent<ChatUI>();
  list->scrollRect = scroll;
  list->contentTransform = content;
  list->layoutChat = content;
  list->chatLeftMessageBox = [](engine::Node* p) { return MakeBubble(p, false); };
  list->chatRightMessageBox = [](engine::Node* p) { return MakeBubble(p, true); };
  list->dateTimeTag = MakeDateTimeTag;
  list->noticeTag = MakeNoticeTag;
  // Init adds an audio source only when at least one sound is set by then.
  list->chatLeftMessageSound = engine::audio::AudioClip::Create("chat_left");
  list->chatRightMessageSound = engine::audio::AudioClip::Create("chat_right");
  // The bar is a child of the content like the rows, so the stack lays it out among them and
  // ChatUI moves it by changing its sibling index.
  ReactMessagePanel* bar = ReactMessagePanel::Create(content->GetNode());
  bar->SetChatUI(list);
  list->reactMsg = bar;
  return list;
}

}  // namespace ZEV
