// The chat screen over a stored conversation: its newest page on opening, paging back one load at
// a time, the failed marks of a companion's unanswered messages at her first opening, the bottom
// bar riding above the keyboard, the suggestion bar's height and the way back.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "chat_fixture.h"
#include "core/KeyboardHelper.h"
#include "core/ScreenLayout.h"
#include "core/ScreenUI.h"
#include "data/SqliteHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "home/ScreenStart.h"

namespace chat_test {
namespace {

using Item = ChatItem::enumChatItemType;

// Opens the chat over rows written straight to the store, then moves it with scrolls, keyboard
// heights and taps. SetUp creates the start, profile and chat screens before Start, and adds the
// companion last. Open shows the chat and calls Settle, which steps until no page is loading, so
// later checks see a list at rest. The bubbles and badges come from the list's items, while the
// statuses come from the rows, so the two can be compared.
class ScreenChatTest : public ChatFixture {
public:
  static constexpr int64_t BOT = 7;

  void SetUp() override {
    ChatFixture::SetUp();
    start = ZEV::ScreenStart::Create(root);
    // The profile is played by a bare screen under the menu's node name; the tests only look at
    // whether it is shown.
    engine::Node* menu = ZEV::ScreenLayout::MakeScreenNode(root, "ScreenMainMenu")->GetNode();
    profile = menu->AddComponent<ZEV::ScreenUI>();
    menu->SetActive(false);
    screen = ZEV::ScreenChat::Create(root);
    Start();
    player->curGF = AddCompanion(BOT);
  }
  void TearDown() override {
    // The simulated keyboard is set through a static call, so it is put down here to keep its
    // height out of the next test.
    ZEV::KeyboardHelper::SimulateKeyboard(0);
    ChatFixture::TearDown();
  }

  // Stores n messages, the last `mine` of them the player's.
  void StoreConversation(int n, int mine = 0) {
    std::vector<std::string> texts;
    // "> " marks a message as the player's. With n = 25 and mine = 2, i > 23 holds for 24 and 25,
    // giving "mine 24" and "mine 25".
    for (int i = 1; i <= n; ++i) texts.push_back((i > n - mine ? "> mine " : "reply ") + std::to_string(i));
    StoreChat(BOT, texts);
  }
  void Open(ZEV::ScreenChat::ChatMode mode = ZEV::ScreenChat::ChatMode::Normal) {
    screen->chatMode = mode;
    uiGroup->ShowScreen(screen);
    Settle();
  }
  // Steps until the screen lets the list page again and no load runs.
  void Settle() {
    // The limit of 300 steps turns a load that never ends into a failure instead of a hang.
    for (int i = 0; i < 300 && (screen->IsBlockScrollRectLoadChat() || screen->IsLoadingMoreChat()); ++i) Step();
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    ASSERT_FALSE(screen->IsBlockScrollRectLoadChat() || screen->IsLoadingMoreChat()) << "the chat never settled";
    Step();
    Step();
  }
  // Counts left and right messages only, leaving out other item types that the list also holds.
  int Bubbles() const {
    int n = 0;
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.itemType == Item::LeftChatMessage || item.itemType == Item::RightChatMessage) ++n;
    return n;
  }
  // The distance is far beyond the length of these lists, so one call reaches the top.
  void ScrollToTop() { ASSERT_TRUE(engine::ui::Scroll(root, "ScreenChat/Layout/ChatUI", 100000)); }
  std::vector<ZEV::MsgStatus> StoredStatuses() {
    std::vector<ZEV::MsgStatus> out;
    for (const ZEV::ChatMessageInfo& row : StoredRows(BOT)) out.push_back(row.Status());
    return out;
  }
  std::vector<ZEV::MsgStatus> BadgesShown() const {
    std::vector<ZEV::MsgStatus> out;
    // Items without a live bubble are skipped, so the result covers the player's messages that
    // have one, in list order.
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.itemType == Item::RightChatMessage && item.gameObject)
        if (auto* bubble = item.gameObject->GetComponent<ZEV::MessageUI>())
          out.push_back(bubble->messageStatus->status);
    return out;
  }

  ZEV::ScreenStart* start = nullptr;
  ZEV::ScreenUI* profile = nullptr;
  ZEV::ScreenChat* screen = nullptr;
};

TEST_F(ScreenChatTest, OpensOnTheNewestTwentyAndPagesBackTenAtATimeUntilTheStart) {
  StoreConversation(25);
  Open();
  EXPECT_TRUE(screen->IsShow());
  EXPECT_EQ(Bubbles(), 20);
  EXPECT_EQ(screen->chatUI->GetLastChatItem()->text, "reply 25");
  EXPECT_NEAR(screen->chatContent->AnchoredPosition().y, 0, 0.5f) << "it opens at the newest message";

  ScrollToTop();
  Settle();
  // The second page asks for ten but finds the five that are left, which also ends the paging.
  EXPECT_EQ(Bubbles(), 25);
  EXPECT_FALSE(store->IsNeedLoadMoreChat(BOT));

  ScrollToTop();
  Step();
  EXPECT_FALSE(screen->IsLoadingMoreChat()) << "nothing older: no load";
  EXPECT_EQ(Bubbles(), 25);
}

TEST_F(ScreenChatTest, ScrollsDuringALoadStartNoSecondLoad) {
  StoreConversation(45);
  Open();
  ASSERT_EQ(Bubbles(), 20);
  // The store's thread waits on a gate, so the load stays open while the list keeps hitting its top.
  std::atomic<bool> open{false};
  // Occupies the store's thread before the scroll, so the page's query has to wait behind it.
  auto gate = ZEV::SqliteHelper::DB().Run([&open](engine::DbSession&) {
    while (!open.load()) std::this_thread::yield();
    return true;
  });
  ScrollToTop();
  for (int i = 0; i < 10 && !screen->IsLoadingMoreChat(); ++i) app->Step(FRAME);
  ASSERT_TRUE(screen->IsLoadingMoreChat());
  for (int i = 0; i < 3; ++i) {
    ScrollToTop();
    for (int f = 0; f < 3; ++f) app->Step(FRAME);
  }
  EXPECT_TRUE(screen->IsLoadingMoreChat());
  // Must come before Value, which waits for the gate's job and would otherwise never return.
  open = true;
  Value(gate);
  Settle();
  // Four scrolls hit the top, but only one page of ten was added to the twenty.
  EXPECT_EQ(Bubbles(), 30) << "one step, however often the list hit its top meanwhile";
  const float y = screen->chatContent->AnchoredPosition().y;
  // 0 is the newest end, so a negative position means the view has not jumped down there.
  EXPECT_LT(y, 0) << "the view stays on the messages it showed, below the new ones";

  // A new scroll after the load is done must page again, so the guard against a second load has
  // been lifted.
  ScrollToTop();
  Settle();
  EXPECT_EQ(Bubbles(), 40);
}

TEST_F(ScreenChatTest, TheFirstNormalOpeningMarksUnansweredMessagesFailedOncePerRun) {
  StoreConversation(25, 2);
  // A story under way with its answers stored: its opening neither starts over nor asks again.
  auto storyGF = std::make_shared<ZEV::StoryGF>();
  storyGF->lastOptionId = 1;
  player->curGF->storyGF = storyGF;
  screen->storyMode->currentStoryGF = storyGF;
  ZEV::ChatStoryOption answer;
  answer.type = "NS";
  answer.content = "Go on";
  player->dictChatOption[BOT] = {answer};
  // Story mode goes first, to show that it does not use up the marking meant for the first normal
  // opening.
  Open(ZEV::ScreenChat::ChatMode::Story);
  std::vector<ZEV::MsgStatus> stored = StoredStatuses();
  ASSERT_EQ(stored.size(), 25u);
  EXPECT_EQ(stored.back(), ZEV::MsgStatus::None) << "story mode leaves them";
  EXPECT_EQ(BadgesShown(), (std::vector<ZEV::MsgStatus>(2, ZEV::MsgStatus::None))) << "story mode draws its own list";

  Open();
  EXPECT_EQ(BadgesShown(), (std::vector<ZEV::MsgStatus>{ZEV::MsgStatus::Error, ZEV::MsgStatus::Error}));
  stored = StoredStatuses();
  ASSERT_EQ(stored.size(), 25u);
  EXPECT_EQ(stored[23], ZEV::MsgStatus::Error);
  EXPECT_EQ(stored[24], ZEV::MsgStatus::Error);
  // The 23 replies come first and must keep their status; only the player's two trailing messages
  // are marked.
  for (size_t i = 0; i < 23; ++i) EXPECT_EQ(stored[i], ZEV::MsgStatus::None) << "row " << i;
  for (const ChatItem& item : screen->chatUI->chatItems) {
    if (item.itemType == Item::RightChatMessage) {
      EXPECT_TRUE(item.gameObject->GetComponent<ZEV::MessageUI>()->messageStatus->IsResendEnabled());
    }
  }

  // A message written later in the run is one being sent, not a failed one.
  StoreConversation(1, 1);
  // Leaves the chat first, so the next Open is a new showing and not a repeat.
  uiGroup->ShowScreen(start);
  Open();
  stored = StoredStatuses();
  ASSERT_EQ(stored.size(), 26u);
  // Only Error is ruled out; the test leaves open which other status the row has.
  EXPECT_NE(stored.back(), ZEV::MsgStatus::Error);
  EXPECT_EQ(stored[24], ZEV::MsgStatus::Error);
}

TEST_F(ScreenChatTest, KeyboardPixelsBecomeCanvasUnitsTruncated) {
  struct Case {
    float screen, canvas;
    int keyboard, expected;
  };
  // 901 px give 901 * 1920 / 2400 = 720.8, cut to 720. A screen height of 0 gives 0 instead of a
  // division by zero.
  const Case cases[] = {{2400, 1920, 900, 720}, {2400, 1920, 901, 720}, {2400, 1920, 0, 0}, {0, 1920, 900, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ZEV::ScreenChat::GetRelativeKeyboardHeight(c.screen, c.canvas, c.keyboard), c.expected)
        << c.keyboard << " px";
}

TEST_F(ScreenChatTest, TheBarsRideAboveTheKeyboardAndTheOptionBoxesGiveWay) {
  StoreConversation(3);
  Open();
  screen->m_IsShowSA = screen->m_IsShowHS = true;
  // Setting the flags alone does not show the boxes; this call applies them with the keyboard
  // down.
  screen->OnKeyboardHeightChanged(0);
  ASSERT_TRUE(screen->SA_Option->GetNode()->ActiveSelf());

  // The window is 960 px high on a 1920-unit canvas: 300 px are 600 units.
  ZEV::KeyboardHelper::SimulateKeyboard(300);
  EXPECT_EQ(screen->KeyBoardRelativeHeight(), 600);
  EXPECT_FLOAT_EQ(screen->bottomInput->AnchoredPosition().y, 600);
  EXPECT_FLOAT_EQ(screen->bottomSuggestion->AnchoredPosition().y, 600);
  // The reserved height grows with the keyboard, so the last messages stay above the raised bar.
  EXPECT_FLOAT_EQ(screen->botChat->MinHeight(), screen->BottomChatSize() + 600);
  EXPECT_FALSE(screen->SA_Option->GetNode()->ActiveSelf());
  EXPECT_FALSE(screen->HS_Option->GetNode()->ActiveSelf());

  ZEV::KeyboardHelper::SimulateKeyboard(0);
  EXPECT_FLOAT_EQ(screen->bottomInput->AnchoredPosition().y, 0);
  EXPECT_TRUE(screen->SA_Option->GetNode()->ActiveSelf()) << "the boxes come back with the keyboard down";
  EXPECT_TRUE(screen->HS_Option->GetNode()->ActiveSelf());
}

TEST_F(ScreenChatTest, TheSuggestionBarIsItsShownChildrenWithPaddingAndSpacing) {
  game->chatSuggestionVer = 1;
  ASSERT_TRUE(game->IsHaveChatSuggestion()) << "version 1 has the suggestion bar";
  StoreConversation(3);
  Open();
  ASSERT_TRUE(screen->chatSuggestionObj->ActiveSelf());
  const auto* group = screen->chatSuggestionObj->GetComponent<engine::ui::VerticalLayoutGroup>();
  ASSERT_TRUE(group);
  float shown = 0;
  int active = 0;
  for (const auto& child : screen->chatSuggestionObj->Children()) {
    const auto* element = child->GetComponent<engine::ui::LayoutElement>();
    // Hidden children and those that ignore the layout take no room, so they stay out of the
    // expected sum.
    if (!child->ActiveSelf() || (element && element->IgnoreLayout())) continue;
    shown += child->GetComponent<engine::ui::RectTransform>()->Size().y;
    ++active;
  }
  EXPECT_EQ(active, 1) << "only the input: both boxes are hidden";
  // With a single child there is no gap to add, so spacing does not appear here.
  EXPECT_FLOAT_EQ(screen->BottomChatSize(), shown + group->padding.top + group->padding.bottom);

  for (const auto& child : screen->chatSuggestionObj->Children()) child->SetActive(false);
  // The size is worked out again only on this call, not when the children are switched off.
  screen->ResizeChat();
  // Spacing counts one less than the children shown, so none shown gives minus one spacing.
  EXPECT_FLOAT_EQ(screen->BottomChatSize(), group->padding.top + group->padding.bottom - group->spacing)
      << "no child shown";
}

TEST_F(ScreenChatTest, BackGoesToTheStartScreenFromTheFocusChatElseToTheProfile) {
  StoreConversation(3);
  // The mode is set before Open, which picks the header; each header has its own back button and
  // path.
  for (bool isFocusChat : {true, false}) {
    game->isFocusChat = isFocusChat;
    Open();
    EXPECT_EQ(screen->btnProfile->GetNode()->ActiveSelf(), isFocusChat);
    EXPECT_EQ(screen->panelHeaderProfile->ActiveSelf(), isFocusChat);
    const std::string back = isFocusChat ? "ScreenChat/HeaderProfile/BtnBack" : "ScreenChat/HeaderNormal/BtnBack";
    ASSERT_TRUE(engine::ui::Click(root, back)) << back;
    Run(0.5f);
    EXPECT_FALSE(screen->IsShow()) << isFocusChat;
    EXPECT_EQ(start->IsShow(), isFocusChat);
    EXPECT_EQ(profile->IsShow(), !isFocusChat);
  }
  // One event for each of the two ways back.
  EXPECT_EQ(CountEvents("click_btn_backchat"), 2u);

  game->isFocusChat = true;
  Open();
  ASSERT_TRUE(engine::ui::Click(root, "ScreenChat/HeaderProfile/BtnProfile"));
  Run(0.5f);
  EXPECT_TRUE(profile->IsShow());
}

TEST_F(ScreenChatTest, ShowingWhileShownRebuildsTheSameConversation) {
  StoreConversation(25, 2);
  Open();
  ASSERT_EQ(Bubbles(), 20);
  ScrollToTop();
  Settle();
  ASSERT_EQ(Bubbles(), 25);
  // Calls Show on the open screen directly, without leaving it first.
  screen->Show();
  Settle();
  EXPECT_TRUE(screen->IsShow());
  EXPECT_EQ(Bubbles(), 20) << "a new showing starts again at the newest page";
  // The marks set at the first opening come back from the stored rows and are not lost in the
  // rebuild.
  EXPECT_EQ(BadgesShown(), (std::vector<ZEV::MsgStatus>{ZEV::MsgStatus::Error, ZEV::MsgStatus::Error}));
  EXPECT_EQ(*engine::ui::ShownText(root, "ScreenChat/HeaderNormal/Title"), "Mia");
}

}  // namespace
}  // namespace chat_test
