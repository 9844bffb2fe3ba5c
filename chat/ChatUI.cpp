/*
 * Fills and maintains the message list: it measures texts, makes bubbles and tags, stacks them in
 * the content and keeps the view scrolled to the newest. Each add runs the same path: a time tag
 * if one is due, then an item kept from the last clear or a newly made one, then the content
 * height and the scroll position. ClearChatItems sets reusable items aside in m_Kept, and the adds
 * that follow take them back in order, with m_KeptNext marking the first one not yet passed. The
 * reuse ends when the last item is taken, when another companion's row arrives, or at LateUpdate,
 * OnDisable, SetScrollToBottom or the next clear. Until then, scrolling and the move of the
 * reaction bar are put off.
 */
#include "chat/ChatUI.h"

#include <algorithm>
#include <cstdio>

#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ReactMessagePanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

// How far a row draws beyond its holder (the reaction's burst around its corner), canvas units:
// rows further out of view than this are not drawn.
constexpr float CULL_MARGIN = 100;

// Empty text counts as blank, which is how SendInputChatMessage is told to read the input field.
// Only ASCII white space is considered.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t\r\n\v\f");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t\r\n\v\f");
  return std::string(text.substr(begin, end - begin + 1));
}

// Each code point of the UTF-8 text, as fn(codePoint); a stray byte counts as U+FFFD.
template <typename F>
void ForEachCodePoint(std::string_view text, F&& fn) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. E4 B8 AD has extra = 2 and starts
    // with cp = 4; the next bytes make it 0x138 and then 0x4E2D.
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : extra == 1 ? c & 0x1Fu : c;
    size_t n = 1;
    for (; n <= static_cast<size_t>(extra); ++n) {
      // Stops at the end of the text or at a byte that is no continuation, without consuming it.
      // E4 B8 41 thus gives one U+FFFD for the first two bytes and then the letter A. As n starts
      // at 1, the outer loop advances even on a broken sequence.
      if (i + n >= text.size() || (static_cast<unsigned char>(text[i + n]) & 0xC0) != 0x80) break;
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + n]) & 0x3Fu);
    }
    if (n <= static_cast<size_t>(extra)) cp = 0xFFFD;
    fn(cp);
    i += n;
  }
}

// Taking off the remainder of a day's ticks leaves 00:00 of the same date, with the time's kind
// preserved.
engine::DateTime Midnight(const engine::DateTime& at) {
  return engine::DateTime(at.GetTicks() - at.GetTicks() % engine::DateTime::TICKS_PER_DAY, at.GetKind());
}

// "HH:MM" of a local time.
std::string HourMinute(const engine::DateTime& at) {
  // Whole minutes since midnight, seconds cut off: 14:05:59 is 50759 seconds, so 845 minutes,
  // shown as 14:05.
  const int64_t minutes = (at.GetTicks() % engine::DateTime::TICKS_PER_DAY) / (60 * engine::DateTime::TICKS_PER_SECOND);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
  return text;
}

}  // namespace

RectTransform* ChatUI::rootTransform() {
  if (!m_rootTransform) m_rootTransform = GetNode()->GetComponent<RectTransform>();
  return m_rootTransform.Get();
}

// Gives 0 while there is no scroll view or viewport; the content is then just as tall as its
// items.
float ChatUI::ViewHeight() const {
  const engine::ui::ScrollRect* scroll = scrollRect.Get();
  const RectTransform* view = scroll ? scroll->Viewport() : nullptr;
  return view ? view->Size().y : 0;
}

// Needs the templates' sounds and the list's rectangle in place, because it reads both once and
// later calls return at once.
void ChatUI::Init() {
  if (isInit) return;
  isInit = true;
  // Starting from midnight makes the first message of the day's list get a time tag, unless it
  // comes within a minute after 00:00.
  timeTag = Midnight(engine::DateTime::Now());
  if (RectTransform* root = rootTransform()) MESSAGE_MAX_WIDTH = root->Size().x * messageRatio;
  UpdateContentMinSize();
  if (chatLeftMessageSound || chatRightMessageSound) audioSource = GetNode()->AddComponent<engine::audio::AudioSource>();
}

// Code points from 0x10000 up take two units. The letter a followed by U+1F600 gives 1 + 2 = 3,
// although it is five bytes long.
size_t ChatUI::Utf16Length(std::string_view utf8) {
  size_t units = 0;
  ForEachCodePoint(utf8, [&units](char32_t cp) { units += cp >= 0x10000 ? 2 : 1; });
  return units;
}

// One matching code point is enough, so mixed text counts too; empty text does not. isChinese
// takes a single 16-bit unit, so code points above that range are passed over.
bool ChatUI::isChineseString(std::string_view utf8) {
  bool any = false;
  ForEachCodePoint(utf8, [&any](char32_t cp) { any = any || (cp < 0x10000 && isChinese(static_cast<char16_t>(cp))); });
  return any;
}

// Text passed in is sent as it is. Blank text means "send what is in the input field", which is
// trimmed, emptied and left before the bubble is made; if the field is blank too, nothing happens.
void ChatUI::SendInputChatMessage(std::string content, bool isResend) {
  if (IsBlank(content)) {
    engine::ui::InputField* field = inputField.Get();
    if (!field || IsBlank(field->GetText())) return;
    content = Trimmed(field->GetText());
    field->SetText("");
    field->DeactivateInputField();
  }
  // ui is null when there is no usable template, and the listeners are still called, so those of
  // OnChatMessageWithUI must accept a null bubble.
  ZEV::MessageUI* ui = AddChatMessage(content, enumChatMessageType::MessageRight);
  if (OnChatMessage.HasListeners()) OnChatMessage.Invoke(content, enumChatMessageType::MessageRight);
  if (OnChatMessageWithUI.HasListeners())
    OnChatMessageWithUI.Invoke(content, enumChatMessageType::MessageRight, ui, isResend);
}

// Returns null for other message types and for a template that was not set, so that callers can
// stop before they change the list.
const ChatUI::BubbleTemplate* ChatUI::TemplateFor(enumChatMessageType type) const {
  const BubbleTemplate* made = nullptr;
  if (type == enumChatMessageType::MessageLeft) made = &chatLeftMessageBox;
  if (type == enumChatMessageType::MessageRight) made = &chatRightMessageBox;
  return made && *made ? made : nullptr;
}

engine::DateTime ChatUI::ItemTime() const {
  // A rebuild stamps its items and its time tag with the time of the clear (one clock read, not
  // one per row).
  return HasKept() ? m_ClearTime : engine::DateTime::Now();
}

// Adds a tag when a minute or more has passed since the last one: after a tag at 10:00:00, a
// message at 10:00:59 gets none and one at 10:01:00 does. In a rebuild the time stands still at
// the clear, so only the first check, measured from midnight, can add a tag.
void ChatUI::CheckTimeTag() {
  const engine::DateTime now = ItemTime();
  if (now.SecondsSince(timeTag) < 60) return;
  AddDateTimeTag();
  timeTag = now;
}

// The name uses the item count before the new item is added, so the first holder is
// LayoutObject-0. TakeKept renames reused holders by the same scheme.
engine::Node* ChatUI::NewHolder() {
  RectTransform* content = contentTransform.Get();
  RectTransform* holder = engine::ui::CreateNode(content ? content->GetNode() : GetNode(),
                                                 "LayoutObject-" + std::to_string(chatItems.size()));
  holder->SetAnchoredPosition({0, 0});
  holder->SetLocalScale({1, 1});
  holder->SetClipCullMargin(CULL_MARGIN);
  holder->GetNode()->AddComponent<engine::ui::LayoutElement>();
  return holder->GetNode();
}

void ChatUI::SetHolderHeight(engine::Node* holder, float width, float height) {
  if (auto* rect = holder->GetComponent<RectTransform>()) rect->SetSizeDelta({width, height});
  auto* element = holder->GetComponent<engine::ui::LayoutElement>();
  if (!element) element = holder->AddComponent<engine::ui::LayoutElement>();
  // Minimum and preferred height are equal, so the stack can neither squeeze the row nor give it a
  // different height. Tags arrive here without a LayoutElement and get theirs above.
  element->SetMinHeight(height);
  element->SetPreferredHeight(height);
}

// Does nothing for a bubble without a Face/FaceImage node, such as those ChatListArt makes.
void ChatUI::SetFace(engine::Node* bubble, const std::shared_ptr<engine::media::Sprite>& face) {
  engine::Node* node = bubble->Find("Face/FaceImage");
  if (auto* image = node ? node->GetComponent<engine::ui::Image>() : nullptr) image->SetSprite(face);
}

// Runs on new and on reused bubbles alike, so a reused one loses what may have been switched on or
// off since it was made. The left sprite decides whether faces are set at all, for both sides.
void ChatUI::PrepareBubble(ZEV::MessageUI* ui, bool isRight) {
  if (engine::ui::Image* box = ui->messageBox.Get()) box->SetEnabled(true);
  if (engine::ui::Text* label = ui->txt.Get()) label->GetNode()->SetActive(true);
  if (engine::ui::Image* gift = ui->giftImage.Get()) gift->GetNode()->SetActive(false);
  if (leftFaceSprite) SetFace(ui->GetNode(), isRight ? rightFaceSprite : leftFaceSprite);
  if (RectTransform* rect = ui->rectChat.Get()) rect->SetLocalScale({1, 1});
}

// The empty source has kind None, so the next clear destroys this bubble instead of keeping it.
ZEV::MessageUI* ChatUI::AddChatMessage(const std::string& text, enumChatMessageType type) {
  return AddTextBubble(text, type, {});
}

ZEV::MessageUI* ChatUI::AddTextBubble(const std::string& text, enumChatMessageType type,
                                      const ChatItem::Source& source) {
  const BubbleTemplate* make = TemplateFor(type);
  if (!make) return nullptr;
  const bool isRight = type == enumChatMessageType::MessageRight;
  if (isRight)
    if (ZEV::ReactMessagePanel* bar = reactMsg.Get()) bar->Hide();
  // Must come before TakeKept: the tag belongs above the bubble, and in a rebuild the kept tag
  // stands before the kept row, so taking the row first would drop the tag.
  CheckTimeTag();
  const auto itemType = isRight ? ChatItem::enumChatItemType::RightChatMessage : ChatItem::enumChatItemType::LeftChatMessage;

  if (ChatItem* kept = TakeKept(source, text, itemType)) {
    // The same row showing the same text: its bubble is sized already.
    ZEV::MessageUI* ui = kept->messageUI.Get();
    PrepareBubble(ui, isRight);
    prevText = ui->txt;
    // The height measured when the bubble was made is used again, which saves measuring the text.
    // kept points into chatItems and holds only until that list grows.
    const float h = kept->rectHeight;
    if (!isRight) FollowWithBar(kept->layoutObj.Get());
    contentHeight += h;
    AddReactMgsHeight();
    CalcContentHeight();
    PlaySound(type);
    return ui;
  }

  engine::Node* holder = NewHolder();
  ZEV::MessageUI* ui = (*make)(holder);
  if (!ui) {
    holder->Destroy();
    return nullptr;
  }
  // A new holder is created behind the kept nodes still in the content, so it has to be moved in
  // front of them to keep the order of the messages.
  PlaceBeforeKept(holder);
  PrepareBubble(ui, isRight);

  RectTransform* rect = ui->rectChat.Get();
  if (engine::ui::Text* label = ui->txt.Get(); label && rect) {
    label->SetText(text);
    prevText = label;
    // Without wrapping, the preferred width is that of the text's own lines, which decides between
    // the three cases below: the minimum width, the text's own width, or the maximum width with
    // wrapping.
    label->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    float w = label->PreferredWidth();
    // Five-unit texts of ideographs measure short with the fonts of the original art.
    if (Utf16Length(text) == 5 && isChineseString(text)) w *= 1.1f;
    const float width = w + MESSAGE_ICONS_WIDTH;
    if (width <= MESSAGE_MIN_WIDTH) {
      rect->SetSizeDelta({MESSAGE_MIN_WIDTH, label->PreferredHeight() + MESSAGE_ICONS_HEIGHT});
    } else if (width <= MESSAGE_MAX_WIDTH) {
      rect->SetSizeDelta({width, label->PreferredHeight() + MESSAGE_ICONS_HEIGHT});
    } else {
      label->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
      // The text is anchored to the bubble, so the preferred height of wrapped text depends on the
      // bubble's width. The width is set first with a provisional height, and only then is the
      // text measured for the final one.
      rect->SetSizeDelta({MESSAGE_MAX_WIDTH, MESSAGE_ICONS_HEIGHT});
      rect->SetSizeDelta({MESSAGE_MAX_WIDTH, label->PreferredHeight() + MESSAGE_ICONS_HEIGHT});
    }
  }
  const float h = rect ? rect->OffsetMax().y - rect->OffsetMin().y : 0;
  SetHolderHeight(holder, rect ? rect->Size().x : 0, h);

  ChatItem item;
  item.gameObject = ui->GetNode();
  item.text = text;
  item.time = ItemTime();
  item.layoutObj = holder;
  item.messageUI = ui;
  // Kept for a later reuse of the bubble and for RemoveChatItem, which takes the same amount off
  // contentHeight.
  item.rectHeight = h;
  item.itemType = itemType;
  item.source = source;
  chatItems.push_back(std::move(item));
  if (!isRight) FollowWithBar(holder);

  contentHeight += h;
  AddReactMgsHeight();
  CalcContentHeight();
  PlaySound(type);
  return ui;
}

ZEV::MessageUI* ChatUI::AddChatMessage(const std::shared_ptr<ZEV::ChatMessageInfo>& row) {
  return row ? AddChatMessage(row, row->message) : nullptr;
}

// The stored row identifies the bubble for a rebuild, while the shown text is compared separately;
// a row whose shown text has changed gets a new bubble. Status and reaction are set below for
// reused bubbles too, so they follow the row's present state.
ZEV::MessageUI* ChatUI::AddChatMessage(const std::shared_ptr<ZEV::ChatMessageInfo>& row, const std::string& shownText) {
  if (!row) return nullptr;
  ChatItem::Source source;
  source.kind = ChatItem::Source::Kind::Row;
  source.botId = row->botId;
  source.rowId = row->id;
  if (leftFaceSprite) source.face = row->isUser ? rightFaceSprite : leftFaceSprite;
  ZEV::MessageUI* ui = AddTextBubble(shownText, GetChatMessageType(*row), source);
  if (!ui) return nullptr;
  ui->chatMessageInfo = row;
  ui->SetStatus(row->Status());
  // The bar refers to the newest companion bubble; a player row clears that link.
  if (ZEV::ReactMessagePanel* bar = reactMsg.Get()) bar->curMessageUI = row->isUser ? nullptr : ui;
  ui->SetReact();
  return ui;
}

// A tag has no holder: its own node sits in the stack and carries the LayoutElement, so layoutObj
// stays unset. Time and notice tags share the item type DateTimeTag and are told apart by the
// source's kind.
void ChatUI::AddTag(const TagTemplate& make, std::string name, const char* label, const std::string& text,
                    ChatItem::Source::Kind kind) {
  if (!make) return;
  ChatItem::Source source;
  source.kind = kind;
  if (ChatItem* kept = TakeKept(source, text, ChatItem::enumChatItemType::DateTimeTag)) {
    engine::Node* tag = kept->gameObject.Get();
    // Only a time tag can come back with a different text, since Shows asks for equal text in a
    // notice.
    if (kept->text != text) {
      kept->text = text;
      if (engine::Node* labelNode = tag->Find(label))
        if (auto* shown = labelNode->GetComponent<engine::ui::Text>()) shown->SetText(text);
    }
    if (tag->Name() != name) tag->SetName(std::move(name));
    const auto* rect = tag->GetComponent<RectTransform>();
    contentHeight += rect ? rect->Size().y : 0;
    CalcContentHeight();
    return;
  }
  RectTransform* content = contentTransform.Get();
  engine::Node* tag = make(content ? content->GetNode() : GetNode());
  if (!tag) return;
  PlaceBeforeKept(tag);
  tag->SetName(std::move(name));
  auto* rect = tag->GetComponent<RectTransform>();
  if (rect) rect->SetClipCullMargin(CULL_MARGIN);
  const float t = rect ? rect->Size().y : 0;
  SetHolderHeight(tag, rect ? rect->SizeDelta().x : 0, t);
  ChatItem item;
  item.gameObject = tag;
  item.text = text;
  item.time = ItemTime();
  item.itemType = ChatItem::enumChatItemType::DateTimeTag;
  item.source = source;
  chatItems.push_back(std::move(item));
  if (engine::Node* labelNode = tag->Find(label))
    if (auto* shown = labelNode->GetComponent<engine::ui::Text>()) shown->SetText(text);
  contentHeight += t;
  CalcContentHeight();
}

void ChatUI::AddDateTimeTag() {
  const std::string text = HourMinute(ItemTime());
  AddTag(dateTimeTag, "DateTime " + text, "DateTimeText", text, ChatItem::Source::Kind::TimeTag);
}

void ChatUI::AddNoticeTag(const std::string& text) {
  AddTag(noticeTag, "NoticeTag", "NoticeText", text, ChatItem::Source::Kind::NoticeTag);
}

void ChatUI::AddChatImage(const std::shared_ptr<engine::media::Sprite>& sprite, enumChatMessageType type) {
  const BubbleTemplate* make = TemplateFor(type);
  // Tested before CheckTimeTag, so that a picture that can't be shown leaves no lone time tag
  // behind.
  if (!make || !sprite) return;
  const bool isRight = type == enumChatMessageType::MessageRight;
  CheckTimeTag();
  engine::Node* holder = NewHolder();
  PlaceBeforeKept(holder);
  ZEV::MessageUI* ui = (*make)(holder);
  RectTransform* rect = ui ? ui->rectChat.Get() : nullptr;
  engine::Node* box = ui ? ui->GetNode()->Find("MessageBox") : nullptr;
  // The picture goes inside the node named MessageBox, so a template without it, or without
  // rectChat, is given up and the holder removed with whatever was made under it.
  if (!rect || !box) {
    holder->Destroy();
    return;
  }
  engine::Node* bubble = ui->GetNode();
  if (leftFaceSprite) SetFace(bubble, isRight ? rightFaceSprite : leftFaceSprite);
  if (engine::Node* label = bubble->Find("MessageBox/MessageText")) {
    label->SetActive(false);
    label->Destroy();
  }
  // A picture bubble shows no badge and no reaction.
  if (ZEV::MessageStatus* badge = ui->messageStatus.Get()) badge->GetNode()->SetActive(false);
  ui->SetActiveReact(false);

  RectTransform* picture = engine::ui::CreateNode(box, "MessageSprite");
  picture->SetAnchors({0, 0}, {1, 1});
  picture->SetOffsetMin({5, 5});
  picture->SetOffsetMax({-5, -5});
  auto* image = picture->GetNode()->AddComponent<engine::ui::Image>();
  image->SetSprite(sprite);
  image->raycastTarget = false;

  float w = sprite->Width(), h = sprite->Height();
  // Wide pictures are scaled down in proportion and small ones are not enlarged. With a maximum of
  // 600, a 1200 by 900 sprite becomes 600 by 450.
  if (w > MESSAGE_MAX_WIDTH && sprite->Width() > 0) {
    w = MESSAGE_MAX_WIDTH;
    h = MESSAGE_MAX_WIDTH * sprite->Height() / sprite->Width();
  }
  const Vec2 bottomLeft = rect->OffsetMin();
  const float height = rect->OffsetMax().y - bottomLeft.y;
  // Moves the upper right corner so that the bubble becomes w + MESSAGE_SPRITE_BORDER_WIDTH wide
  // and h tall. The size is read right after, because the new anchors and pivot would otherwise
  // change what the offsets mean.
  rect->SetOffsetMax({bottomLeft.x + w + MESSAGE_SPRITE_BORDER_WIDTH, rect->OffsetMax().y + h - height});
  const Vec2 size = rect->Size();
  // The bubble hangs from the top of its holder, flush left or MESSAGE_RIGHT_MAGIN from the right.
  rect->SetAnchors({isRight ? 1.0f : 0.0f, 1}, {isRight ? 1.0f : 0.0f, 1});
  rect->SetPivot({isRight ? 1.0f : 0.0f, 1});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({isRight ? -MESSAGE_RIGHT_MAGIN : 0.0f, 0});
  SetHolderHeight(holder, size.x, size.y);

  ChatItem item;
  item.gameObject = bubble;
  item.time = engine::DateTime::Now();
  item.layoutObj = holder;
  item.itemType = isRight ? ChatItem::enumChatItemType::RightChatMessage : ChatItem::enumChatItemType::LeftChatMessage;
  // The item's source was left at None, so picture bubbles are made anew after a clear.
  chatItems.push_back(std::move(item));
  contentHeight += size.y;
  AddReactMgsHeight();
  rect->SetLocalScale({1, 1});
  picture->SetLocalScale({1, 1});
  CalcContentHeight();
  PlaySound(type);
}

void ChatUI::ClearChatItems() {
  // Items left from an earlier clear that were never taken back are destroyed first, so m_Kept
  // holds the items of one clear only.
  FinishReuse();
  // What a rebuild can show again stays (out of chatItems) until it is over; the rest goes now.
  m_Kept.clear();
  m_KeptNext = 0;
  for (ChatItem& item : chatItems) {
    engine::Node* node = item.layoutObj ? item.layoutObj.Get() : item.gameObject.Get();
    if (!node || node->IsDestroyed()) continue;
    // A row can be reused only while its bubble, its MessageUI and its holder all still exist; a
    // tag needs just its node.
    const bool keep = item.source.kind != ChatItem::Source::Kind::None && item.gameObject &&
                      (item.source.kind != ChatItem::Source::Kind::Row || (item.messageUI && item.layoutObj));
    if (keep) {
      m_Kept.push_back(std::move(item));
      continue;
    }
    node->SetActive(false);
    node->Destroy();
  }
  chatItems.clear();
  m_ClearTime = engine::DateTime::Now();
  timeTag = Midnight(m_ClearTime);
  contentHeight = 0;
  // The bar's height was part of the contentHeight just reset, so the next bubble has to add it
  // again.
  m_IsAddReactHeight = false;
  InstallContent();
}

namespace {

// Compares ownership instead of addresses, so it also works once a sprite is gone: an expired face
// does not match a new sprite that happens to reuse the address. Two empty faces are equal.
bool SameFace(const std::weak_ptr<const engine::media::Sprite>& a, const std::weak_ptr<const engine::media::Sprite>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

bool Shows(const ChatItem& kept, const ChatItem::Source& source, std::string_view text, ChatItem::enumChatItemType type) {
  using Kind = ChatItem::Source::Kind;
  if (kept.source.kind != source.kind || kept.itemType != type || !kept.gameObject) return false;
  switch (source.kind) {
    case Kind::Row:
      // Rows without a positive id can't be told apart and never match.
      return source.rowId > 0 && kept.source.rowId == source.rowId && kept.source.botId == source.botId &&
             SameFace(kept.source.face, source.face) && kept.text == text && kept.messageUI && kept.layoutObj;
    case Kind::TimeTag: return true;  // it takes the new time
    case Kind::NoticeTag: return kept.text == text;
    case Kind::None: return false;
  }
  return false;
}

// The node that stands directly in the content stack: the holder of a bubble, or the tag itself.
engine::Node* TopNode(const ChatItem& item) { return item.layoutObj ? item.layoutObj.Get() : item.gameObject.Get(); }

}  // namespace

// Looks forward only, so reused nodes already stand in the right order. With a tag and rows 1, 2,
// 3 kept, taking the tag and then row 2 destroys row 1 and leaves row 3 next. When nothing
// matches, the kept items stay for later adds. The returned pointer holds until chatItems changes.
ChatItem* ChatUI::TakeKept(const ChatItem::Source& source, std::string_view text, ChatItem::enumChatItemType type) {
  if (!HasKept() || source.kind == ChatItem::Source::Kind::None) return nullptr;
  // A row may be searched for to the end because its id is specific. Any kept time tag matches, so
  // an unlimited search could pick a distant one and drop all the rows before it.
  const size_t end = source.kind == ChatItem::Source::Kind::Row ? m_Kept.size()
                                                                  : std::min(m_Kept.size(), m_KeptNext + KEPT_TAG_LOOKAHEAD);
  for (size_t j = m_KeptNext; j < end; ++j) {
    if (!Shows(m_Kept[j], source, text, type)) continue;
    DropKept(m_KeptNext, j);
    m_KeptNext = j + 1;
    ChatItem& item = chatItems.emplace_back(std::move(m_Kept[j]));
    item.time = m_ClearTime;
    if (engine::Node* holder = item.layoutObj.Get()) {
      // Holders are named by their place in the list, as if made now.
      char name[40];
      std::snprintf(name, sizeof name, "LayoutObject-%zu", chatItems.size() - 1);
      if (holder->Name() != name) holder->SetName(name);
    }
    // Taking the last item ends the reuse at once, so the caller's own CalcContentHeight and
    // FollowWithBar already act directly.
    if (!HasKept()) EndReuse();
    return &item;
  }
  // Another companion's rows: nothing kept will be shown again.
  const ChatItem& next = m_Kept[m_KeptNext];
  if (source.kind == ChatItem::Source::Kind::Row && next.source.kind == ChatItem::Source::Kind::Row &&
      next.source.botId != source.botId)
    FinishReuse();
  return nullptr;
}

// Taking over the index of the first remaining kept node pushes that node one place on. With none
// left, the new node stays where it was created.
void ChatUI::PlaceBeforeKept(engine::Node* node) {
  for (size_t i = m_KeptNext; i < m_Kept.size(); ++i)
    if (const engine::Node* next = TopNode(m_Kept[i]); next && !next->IsDestroyed()) {
      node->SetSiblingIndex(next->SiblingIndex());
      return;
    }
}

// Destroys the nodes but leaves the entries in m_Kept; the caller then moves m_KeptNext past them
// or clears the list.
void ChatUI::DropKept(size_t from, size_t to) {
  for (size_t i = from; i < to && i < m_Kept.size(); ++i)
    if (engine::Node* node = TopNode(m_Kept[i])) {
      node->SetActive(false);
      node->Destroy();
    }
}

void ChatUI::FinishReuse() {
  DropKept(m_KeptNext, m_Kept.size());
  EndReuse();
}

void ChatUI::EndReuse() {
  // Has to be emptied before CalcContentHeight, which would otherwise see kept items and put the
  // scrolling off again.
  m_Kept.clear();
  m_KeptNext = 0;
  if (m_ScrollPending) CalcContentHeight();
  engine::Node* after = m_BarAfter.Get();
  m_BarAfter = nullptr;
  ZEV::ReactMessagePanel* bar = reactMsg.Get();
  if (!after || !bar || after->Parent() != bar->GetNode()->Parent()) return;
  const int at = after->SiblingIndex();
  // Moving the bar from in front of the bubble shifts the bubble down by one. With the bar at 2
  // and the bubble at 5, the target is 5, as the bubble ends up at 4; with the bar at 7, it is 6.
  bar->GetNode()->SetSiblingIndex(bar->GetNode()->SiblingIndex() < at ? at : at + 1);
}

void ChatUI::FollowWithBar(engine::Node* holder) {
  ZEV::ReactMessagePanel* bar = reactMsg.Get();
  if (!bar) return;
  // While kept items are still to come the bar's place is not the end yet.
  if (HasKept()) {
    m_BarAfter = holder;
    return;
  }
  m_BarAfter = nullptr;
  bar->GetNode()->SetAsLastSibling();
}

// Limits a reuse to the time up to this call: a rebuild that adds its rows later finds nothing
// kept and makes them new.
void ChatUI::LateUpdate() {
  if (!m_Kept.empty() || m_BarAfter) FinishReuse();
}

void ChatUI::OnDisable() { FinishReuse(); }

void ChatUI::RemoveChatItem(const ChatItem& item) {
  auto it = std::find_if(chatItems.begin(), chatItems.end(),
                         [&item](const ChatItem& c) { return c.gameObject.Get() == item.gameObject.Get(); });
  if (it == chatItems.end()) return;
  // A copy, because item may refer to the very element that erase removes, after which it would
  // name another item or none.
  const ChatItem removed = *it;
  chatItems.erase(it);
  if (engine::Node* node = removed.gameObject.Get()) node->SetActive(false);
  if (engine::Node* holder = removed.layoutObj.Get()) {
    holder->SetActive(false);
    holder->Destroy();
  }
  contentHeight -= removed.rectHeight;
  CalcContentHeight();
}

// The pointer leads into chatItems, so it should not be held across adds, removals or a clear.
ChatItem* ChatUI::GetChatItem(int index) {
  if (index < 0 || index >= GetChatItemCount()) return nullptr;
  return &chatItems[static_cast<size_t>(index)];
}

// The one bar moves between rows, so its height is added once, with the first bubble after a
// clear, and not for each bubble.
void ChatUI::AddReactMgsHeight() {
  if (m_IsAddReactHeight) return;
  const ZEV::ReactMessagePanel* bar = reactMsg.Get();
  if (!bar) return;
  contentHeight += bar->GetPanelHeight();
  m_IsAddReactHeight = true;
}

// Stays silent when Init found no sounds, or when this side has none.
void ChatUI::PlaySound(enumChatMessageType type) {
  engine::audio::AudioSource* source = audioSource.Get();
  if (!source) return;
  const auto& clip = type == enumChatMessageType::MessageRight ? chatRightMessageSound : chatLeftMessageSound;
  if (!clip) return;
  source->SetClip(clip);
  source->Play();
}

void ChatUI::SetScrollToBottom() {
  // Comes first because CalcContentHeight only notes a pending scroll while items are kept. The
  // layout is then brought up to date before the view is placed at the bottom.
  FinishReuse();
  ForceUpdateLayoutChat();
  CalcContentHeight();
}

void ChatUI::ForceUpdateLayoutChat() {
  if (RectTransform* rect = layoutChat.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ChatUI::UpdateContentMinSize() {
  contentMinSize = ViewHeight();
  InstallContent();
}

void ChatUI::InstallContent() {
  RectTransform* content = contentTransform.Get();
  if (!content) return;
  content->SetOffsetMin({0, 0});
  // At least as tall as the view, so few messages still fill it: with a view of 800, items
  // totalling 300 give 800 and items totalling 1200 give 1200. This uses the view height stored by
  // UpdateContentMinSize, whereas CalcContentHeight reads the present one.
  content->SetOffsetMax({0, std::max(contentMinSize, contentHeight)});
  content->SetLocalScale({1, 1});
}

void ChatUI::CalcContentHeight() {
  RectTransform* content = contentTransform.Get();
  if (!content) return;
  content->SetOffsetMax({0, std::max(ViewHeight(), contentHeight)});
  content->SetOffsetMin({0, 0});
  // While a rebuild takes back kept items nothing looks at the scroll position, and each add
  // would place the content again (bounds through every transform up to the canvas): it is
  // placed once, when the last kept item is taken or the rest is let go.
  if (HasKept()) {
    m_ScrollPending = true;
    return;
  }
  m_ScrollPending = false;
  // The position (0, 0) is the bottom of the scroll range, so each add brings the newest row into
  // view.
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0, 0});
}

void ChatUI::SetContentTransformPosY(float y) {
  engine::Log::Error("SetContentTransformPosY: " + std::to_string(y));
  if (RectTransform* content = contentTransform.Get()) content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}
