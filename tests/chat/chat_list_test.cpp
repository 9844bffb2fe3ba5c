// The message list: bubbles sized to their text, time tags, the player's typed text, picture
// bubbles, the reaction bar's height, stored rows and the one stack that holds every item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chat/ChatListArt.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ReactMessagePanel.h"
#include "core/ReactMessageConfig.h"
#include "chat_fixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTest.h"

namespace chat_test {
namespace {

using Type = ChatUI::enumChatMessageType;

// Tests the list alone, with no chat screen around it. SetUp activates the scene itself instead of
// calling Start, so the store is not opened and rows are passed in as plain objects.
class ChatListTest : public ChatFixture {
public:
  void SetUp() override {
    ChatFixture::SetUp();
    list = ZEV::ChatListArt::CreateList(root);
    list->rootTransform()->Stretch();
    field = engine::ui::CreateInputField(root, "Input", "");
    list->inputField = field;
    Scene().Activate();
    Step();
    // Init derives the widest bubble from the width of the list, so the stretched rectangle must
    // have its real size before Init runs.
    ui->RebuildLayoutNow();
    list->Init();
  }
  // Width the fixed-advance font gives a text of n code points at the bubble font.
  static float Advance(float n) { return n * 0.55f * static_cast<float>(ZEV::ChatListArt::MESSAGE_FONT); }
  // One line's height is rounded up to a whole unit, whereas Advance keeps its fraction.
  static float Line() { return std::ceil(1.17f * static_cast<float>(ZEV::ChatListArt::MESSAGE_FONT)); }
  static engine::Vec2 Size(ZEV::MessageUI* bubble) { return bubble->rectChat->Size(); }
  std::vector<std::string> TagTexts() const {
    std::vector<std::string> tags;
    for (const ChatItem& item : list->chatItems)
      if (item.itemType == ChatItem::enumChatItemType::DateTimeTag) tags.push_back(item.text);
    return tags;
  }

  ChatUI* list = nullptr;
  engine::ui::InputField* field = nullptr;
};

// Widths are in canvas units, so two thirds of 1080 gives 720, although the window is 540 wide.
// The 600 set by hand survives the second Init, which is what lets the picture test choose its own
// limit.
TEST_F(ChatListTest, InitTakesTwoThirdsOfTheListWidthOnce) {
  EXPECT_FLOAT_EQ(list->MESSAGE_MAX_WIDTH, 1080 * 0.6666667f);
  list->MESSAGE_MAX_WIDTH = 600;
  list->Init();
  EXPECT_FLOAT_EQ(list->MESSAGE_MAX_WIDTH, 600) << "later calls return at once";
  EXPECT_TRUE(list->audioSource) << "the sounds are set, so a source is added";
}

// A one-line bubble is its text plus 190 wide, never narrower than 300, and one line plus 100
// high. Text too long for the widest bubble wraps, and the height follows the wrapped lines.
TEST_F(ChatListTest, BubblesAreSizedToTheirText) {
  struct Case {
    const char* label;
    std::string text;
    float width;  // 0: the widest bubble, wrapped
  };
  // One ideograph is three bytes in UTF-8 but a single code point, so a width counted in bytes
  // would miss the expected values.
  const std::string ideograph = "\xE4\xBD\xA0";  // U+4F60
  std::string four, five, six;
  for (int i = 0; i < 4; ++i) four += ideograph;
  five = four + ideograph;
  six = five + ideograph;
  // Twelve plain letters take 12 * 0.55 of the font size plus 190. The factor 1.1 belongs to a
  // text of five units with an ideograph in it: five ideographs get it, and so does one ideograph
  // among four letters, but six ideographs do not.
  const Case cases[] = {
      {"short: the narrowest bubble", "hi", 300},
      {"middle: text + 190", "hello world!", Advance(12) + 190},
      {"four ideographs: measured as they are", four, 300},
      {"five ideographs: 1.1 times wider", five, Advance(5) * 1.1f + 190},
      {"six ideographs: as they are", six, Advance(6) + 190},
      {"five units, one ideograph", "ab" + ideograph + "cd", Advance(5) * 1.1f + 190},
      {"long: wrapped at the widest bubble", "one two three four five six seven eight nine ten eleven twelve", 0},
  };
  for (const Case& c : cases) {
    ZEV::MessageUI* bubble = list->AddChatMessage(c.text, Type::MessageLeft);
    // Stops the test on a null bubble, because the next line dereferences it.
    ASSERT_TRUE(bubble) << c.label;
    const engine::Vec2 size = Size(bubble);
    if (c.width > 0) {
      EXPECT_NEAR(size.x, c.width, 0.01f) << c.label;
      EXPECT_NEAR(size.y, Line() + 100, 0.01f) << c.label;
      continue;
    }
    EXPECT_FLOAT_EQ(size.x, list->MESSAGE_MAX_WIDTH) << c.label;
    engine::media::TextLayoutParams p;
    p.text = c.text;
    p.size = ZEV::ChatListArt::MESSAGE_FONT;
    // The side padding comes off before wrapping: a widest bubble of 720 leaves 530 for the text.
    p.wrapWidth = list->MESSAGE_MAX_WIDTH - 190;
    auto wrapped = engine::media::TextLayoutCache::Build(p);
    // Makes sure the sample really wraps; with a single line the height check would say nothing
    // about wrapping.
    EXPECT_GT(wrapped->lines.size(), 1u) << c.label;
    EXPECT_NEAR(size.y, wrapped->height + 100, 0.01f) << c.label;
    EXPECT_FALSE(bubble->txt->IsOverflowing()) << c.label << ": the text is shown whole";
  }
  const ChatItem* last = list->GetLastChatItem();
  ASSERT_TRUE(last);
  // The layout object is named after the item's index. The time tag is an item too, so one tag and
  // seven bubbles make the last one LayoutObject-7.
  EXPECT_EQ(last->layoutObj->Name(), "LayoutObject-" + std::to_string(list->GetChatItemCount() - 1));
  EXPECT_FLOAT_EQ(last->layoutObj->GetComponent<engine::ui::RectTransform>()->SizeDelta().y, last->rectHeight);
}

// The minute is counted from the last tag, not from the last message, and a full 60 seconds is
// enough. The tag is at 09:05:00, the message at 09:05:30 gets none, and the one at 09:06:00 does,
// though it follows its predecessor by only 30 seconds.
TEST_F(ChatListTest, ATimeTagOpensTheListAndFollowsAfterAMinute) {
  list->AddChatMessage("first", Type::MessageLeft);
  EXPECT_EQ(TagTexts(), std::vector<std::string>{"09:05"}) << "the first bubble after midnight gets a tag";
  clock->Advance(std::chrono::seconds(30));
  list->AddChatMessage("30 s later", Type::MessageRight);
  EXPECT_EQ(TagTexts().size(), 1u);
  clock->Advance(std::chrono::seconds(30));
  list->AddChatMessage("60 s after the tag", Type::MessageLeft);
  EXPECT_EQ(TagTexts(), (std::vector<std::string>{"09:05", "09:06"}));
  // The node's name carries the time as well, so a tag can be found by its path.
  ASSERT_TRUE(root->Find("ChatUI/Content/DateTime 09:06"));
  EXPECT_EQ(*engine::ui::ShownText(root, "ChatUI/Content/DateTime 09:06/DateTimeText"), "09:06");

  // The 12 seconds do not appear in the tag, and clearing has removed the two earlier ones.
  clock->Set(At(21, 40, 12));
  list->ClearChatItems();
  list->AddChatMessage("evening", Type::MessageLeft);
  EXPECT_EQ(TagTexts(), std::vector<std::string>{"21:40"}) << "a rebuild stamps the time of the rebuild";
}

// An empty first argument means "take the field": its text is trimmed, sent, and the field emptied
// and unfocused. A text that is passed in goes out exactly as given, with the resend flag handed
// on to the second event.
TEST_F(ChatListTest, TheTypedTextBecomesAPlayerBubbleAndBothEvents) {
  std::vector<std::string> plain, withUi;
  std::vector<bool> resend;
  list->OnChatMessage.Add([&](const std::string& text, Type type) {
    EXPECT_EQ(type, Type::MessageRight);
    plain.push_back(text);
  });
  list->OnChatMessageWithUI.Add([&](const std::string& text, Type, ZEV::MessageUI* bubble, bool isResend) {
    EXPECT_TRUE(bubble);
    withUi.push_back(text);
    resend.push_back(isResend);
  });

  // Trimming leaves nothing of the three spaces, so neither a bubble nor a time tag is added.
  field->SetText("   ");
  list->SendInputChatMessage("", false);
  EXPECT_EQ(list->GetChatItemCount(), 0) << "a blank field sends nothing";

  field->SetText("  hi  ");
  list->SendInputChatMessage("", false);
  EXPECT_EQ(field->GetText(), "");
  EXPECT_FALSE(field->IsFocused());
  ASSERT_EQ(plain, std::vector<std::string>{"hi"});
  EXPECT_EQ(list->GetLastChatItem()->text, "hi");

  field->SetText("kept");
  list->SendInputChatMessage("  again", true);
  EXPECT_EQ(field->GetText(), "kept") << "a given text leaves the field alone";
  EXPECT_EQ(list->GetLastChatItem()->text, "  again") << "and is not trimmed";
  // Two entries after three calls: the blank one raised no event.
  EXPECT_EQ(withUi, (std::vector<std::string>{"hi", "  again"}));
  EXPECT_EQ(resend, (std::vector<bool>{false, true}));
  EXPECT_EQ(list->GetLastChatItem()->itemType, ChatItem::enumChatItemType::RightChatMessage);
}

TEST_F(ChatListTest, APictureIsShownAtMostTheWidestBubbleWide) {
  list->MESSAGE_MAX_WIDTH = 600;
  auto sprite = engine::media::Sprite::Create(engine::media::Texture::Solid(1800, 1200, engine::Color::White()));
  list->AddChatImage(sprite, Type::MessageRight);
  const ChatItem* item = list->GetLastChatItem();
  ASSERT_TRUE(item && item->gameObject);
  auto* bubble = item->gameObject->GetComponent<engine::ui::RectTransform>();
  // The 1800x1200 picture is scaled by a third to 600x400, and the bubble adds 25 to the width but
  // nothing to the height.
  EXPECT_FLOAT_EQ(bubble->Size().x, 625);
  EXPECT_FLOAT_EQ(bubble->Size().y, 400);
  // Either form will do here: the bubble has no text node at all, or has one that is switched off.
  const engine::Node* text = item->gameObject->Find("MessageBox/MessageText");
  EXPECT_TRUE(!text || !text->ActiveSelf()) << "a picture bubble has no text";
  ASSERT_TRUE(item->gameObject->Find("MessageBox/MessageSprite"));
  // World rectangles are read next, so the new bubble must be laid out first.
  ui->RebuildLayoutNow();
  const engine::Rect listRect = list->rootTransform()->WorldRect();
  EXPECT_NEAR(bubble->WorldRect().xMax(), listRect.xMax() - 24 - list->MESSAGE_RIGHT_MAGIN, 0.01f)
      << "a player's picture keeps its margin from the right edge (inside the stack's padding)";
  EXPECT_EQ(list->audioSource->History().back(), "chat_right");
}

TEST_F(ChatListTest, TheReactionBarHeightCountsOncePerClear) {
  const float bar = list->reactMsg->GetPanelHeight();
  // With a bar of height 0 the sums below would hold however often it was counted.
  ASSERT_GT(bar, 0);
  float sum = 0;
  for (const char* text : {"a", "b", "c"}) list->AddChatMessage(text, Type::MessageLeft);
  // A tag counts with the fixed TAG_HEIGHT, a bubble with its own rectHeight. Three messages at
  // the same clock time make one tag and three bubbles, and the bar is added once, not three
  // times.
  for (const ChatItem& item : list->chatItems) sum += item.itemType == ChatItem::enumChatItemType::DateTimeTag
                                                          ? ZEV::ChatListArt::TAG_HEIGHT
                                                          : item.rectHeight;
  EXPECT_FLOAT_EQ(list->contentHeight, sum + bar);
  list->ClearChatItems();
  EXPECT_FLOAT_EQ(list->contentHeight, 0);
  ZEV::MessageUI* one = list->AddChatMessage("again", Type::MessageRight);
  // Clearing also starts the tags afresh: the clock has not moved, yet the first message gets a
  // tag again, and the bar is counted again, even for a player's message.
  EXPECT_FLOAT_EQ(list->contentHeight, ZEV::ChatListArt::TAG_HEIGHT + Size(one).y + bar);
}

TEST_F(ChatListTest, StoredRowsShowTheirBadgeAndFirstReactionAndMoveTheBar) {
  auto reply = std::make_shared<ZEV::ChatMessageInfo>();
  reply->message = "a reply";
  // The list is kept as text; its first entry, 3, picks the icon, although 1 is smaller.
  reply->listEmojiId = "[3,1]";
  ZEV::MessageUI* left = list->AddChatMessage(reply);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->chatMessageInfo, reply);
  EXPECT_TRUE(left->emojiGroup->GetNode()->ActiveSelf());
  EXPECT_EQ(left->emojiIcon->GetSprite(), config->reactMessageConfig->GetEmojiIcon(3)) << "the first stored reaction";
  // The reaction bar belongs to the newest bubble when that is hers; the player's bubble below
  // detaches it.
  EXPECT_EQ(list->reactMsg->curMessageUI.Get(), left);

  auto mine = std::make_shared<ZEV::ChatMessageInfo>();
  mine->isUser = true;
  mine->message = "mine";
  mine->SetStatus(ZEV::MsgStatus::Error);
  ZEV::MessageUI* right = list->AddChatMessage(mine);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->messageStatus->status, ZEV::MsgStatus::Error);
  EXPECT_FALSE(list->reactMsg->curMessageUI) << "the newest bubble is the player's";

  // Without the left template the call returns null and leaves the list as it was, so the count
  // stays at 3.
  list->chatLeftMessageBox = nullptr;
  EXPECT_FALSE(list->AddChatMessage(reply)) << "no template, no bubble";
  EXPECT_EQ(list->GetChatItemCount(), 3);  // the tag and two bubbles
}

TEST_F(ChatListTest, EveryItemStacksInOrderWithoutOverlap) {
  list->AddChatMessage("one", Type::MessageLeft);
  list->AddNoticeTag("a notice");
  list->AddChatImage(engine::media::Sprite::Create(engine::media::Texture::Solid(200, 300, engine::Color::White())),
                     Type::MessageLeft);
  list->AddChatMessage("two", Type::MessageRight);
  ui->RebuildLayoutNow();
  // World y grows upwards, so every item's top must lie at or below the bottom of the one before.
  // The huge start value lets the first item pass.
  float previousBottom = 1e9f;
  for (const ChatItem& item : list->chatItems) {
    // An item with a layout object is placed in the stack by it; otherwise its own game object is
    // the one to measure.
    engine::Node* placed = item.layoutObj ? item.layoutObj.Get() : item.gameObject.Get();
    const engine::Rect r = placed->GetComponent<engine::ui::RectTransform>()->WorldRect();
    EXPECT_LE(r.yMax(), previousBottom + 0.01f) << placed->Name();
    previousBottom = r.y;
  }
  EXPECT_EQ(*engine::ui::ShownText(root, "ChatUI/Content/NoticeTag/NoticeText"), "a notice");
  // Five items but three sounds: the time tag and the notice are silent, and a picture sounds like
  // a message from its side.
  EXPECT_EQ(list->audioSource->History(), (std::deque<std::string>{"chat_left", "chat_left", "chat_right"}));
  // Index 0 is the time tag, so this removes "one". Four items remain, with valid indices 0 to 3;
  // 4 and -1 give null instead of failing.
  list->RemoveChatItem(list->chatItems[1]);
  EXPECT_EQ(list->GetChatItemCount(), 4);
  EXPECT_FALSE(list->GetChatItem(4));
  EXPECT_FALSE(list->GetChatItem(-1));
}

// The range includes both its ends, 0x4E00 and 0x9FA5, and kana lie outside it. One ideograph
// anywhere makes the whole string count.
TEST(ChatListText, IdeographsAndUtf16Lengths) {
  EXPECT_TRUE(ChatUI::isChinese(0x4E00));
  EXPECT_TRUE(ChatUI::isChinese(0x9FA5));
  EXPECT_FALSE(ChatUI::isChinese(0x9FA6));
  EXPECT_TRUE(ChatUI::isChineseString("ok \xE4\xB8\x80"));
  EXPECT_FALSE(ChatUI::isChineseString("\xE3\x81\x82"));  // a kana
  EXPECT_FLOAT_EQ(ChatUI::checkChineseString("\xE4\xB8\x80"), 1.1f);
  // The emoji lies above U+FFFF, so UTF-16 needs a surrogate pair for it: 2 letters + 2 = 4.
  EXPECT_EQ(ChatUI::Utf16Length("ab\xF0\x9F\x98\x80"), 4u) << "an emoji is two units";
}

}  // namespace
}  // namespace chat_test
