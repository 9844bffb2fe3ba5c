// The reaction bar under her newest bubble and the report popup: emoji buttons in configuration
// order, the widening that ignores taps while it plays, reactions stored on the row, her canned
// answer to a report reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ReactMessageBtnEmoji.h"
#include "chat/ReactMessagePanel.h"
#include "chat/ReportMessageBtn.h"
#include "chat_flow_fixture.h"
#include "core/ReactMessageConfig.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "services/TrackingEvent/ExpandReactionChat.h"
#include "services/TrackingEvent/UserReactChat.h"
#include "services/TrackingEvent/UserReportChat.h"

namespace chat_test {
namespace {


// Checks the reaction bar of an opened chat in three places: its own nodes, the stored rows and
// the recorded analytics events. The tests store a conversation before opening the screen, because
// the bar attaches to a bubble that is already there. Taps go through node paths while the target
// can be reached, and through direct calls once it is hidden or covered. Run then lets the
// animation finish before the outcome is read.
class ChatReactTest : public ChatFlowFixture {
public:
  ZEV::ReactMessagePanel* Bar() const { return screen->chatUI->reactMsg.Get(); }
  // Climbs from the bar to the root and puts each name in front, so a bar B under A gives "/A/B",
  // and substr drops the leading slash. Callers append child names to it for Click.
  std::string BarPath() const {
    engine::Node* node = Bar()->GetNode();
    std::string path;
    for (engine::Node* n = node; n; n = n->Parent()) path = "/" + n->Name() + path;
    return path.substr(1);
  }
  // Needs at least one bubble on screen, as back() on an empty list is undefined.
  const ChatItem* LastBubble() const { return Bubbles().back(); }
};

TEST(ReactMessageConfigTest, TheCompanionsOwnReactionChanceStaysWithinItsBounds) {
  ZEV::ReactMessageConfig config;
  struct Case {
    float min, max, r1, r2;
    bool react;
  } cases[] = {
      {100, 100, 0.9f, 0.99f, true}, {0, 0, 0.5f, 0, true},     {0, 0, 0.5f, 0.01f, false},
      {10, 30, 0, 0.1f, true},       {10, 30, 0, 0.11f, false}, {10, 30, 0.99f, 0.29f, true},
  };
  for (const Case& c : cases) {
    config.minGfReactPercent = c.min;
    config.maxGfReactPercent = c.max;
    EXPECT_EQ(config.IsGfReact(c.r1, c.r2), c.react) << c.min << ".." << c.max << " r1 " << c.r1 << " r2 " << c.r2;
  }
}

TEST_F(ChatReactTest, TheBarShowsUnderHerNewestBubbleWithTheConfiguredEmojisInOrder) {
  StoreChat(BOT, {"> hi", "Hello you"});
  Open();
  ASSERT_TRUE(Bar()->GetNode()->ActiveInHierarchy()) << "reachable under her newest bubble";
  // The bar has to be bound to the bubble it hangs under, since a reaction is stored for
  // curMessageUI.
  EXPECT_EQ(Bar()->curMessageUI.Get(), LastBubble()->messageUI.Get());
  const auto& reactions = config->reactMessageConfig->listReactData;
  std::vector<std::string> names;
  for (const auto& child : Bar()->emojiGroup->GetNode()->Children()) names.push_back(child->Name());
  std::vector<std::string> expected;
  // A button's node name carries the reaction's id, not its position; the tap in the storing test
  // finds its button by that name.
  for (const auto& r : reactions) expected.push_back("Emoji" + std::to_string(r.id));
  EXPECT_EQ(names, expected);
  // Showing again builds nothing twice.
  Open();
  EXPECT_EQ(Bar()->emojiGroup->GetNode()->Children().size(), reactions.size());

  Send("me again");
  EXPECT_FALSE(Bar()->GetNode()->ActiveInHierarchy()) << "her bubble is no longer the newest";
}

TEST_F(ChatReactTest, ADoubleTapOnMoreWidensOnceWithOneEvent) {
  StoreChat(BOT, {"Hello you"});
  Open();
  const std::string more = BarPath() + "/Box/BtnMore";
  ASSERT_TRUE(engine::ui::Click(nullptr, more));
  Run(0.1f);
  engine::ui::Click(nullptr, more);  // within the widening: ignored
  Run(0.6f);
  // The event is built only to learn its name, so its argument plays no part in the count.
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::ExpandReactionChat("click_button").Name()), 1u);
  EXPECT_TRUE(Bar()->isShowFull);
  EXPECT_FALSE(Bar()->IsShowing());
  EXPECT_FLOAT_EQ(Bar()->rectReactBox->SizeDelta().x, ZEV::ReactMessagePanel::BOX_FULL_WIDTH);
  // The emoji mask ends at width 0 when the box is at its full width.
  EXPECT_FLOAT_EQ(Bar()->emojiMask->SizeDelta().x, 0);
  EXPECT_FALSE(Bar()->btnMore->GetNode()->ActiveSelf()) << "more is gone once widened";
  // Hiding has to undo the widening, or the next bubble would get a wide bar without its "more"
  // button.
  Bar()->HideEffect();
  Run(0.6f);
  EXPECT_FLOAT_EQ(Bar()->rectReactBox->SizeDelta().x, ZEV::ReactMessagePanel::BOX_WIDTH);
  EXPECT_TRUE(Bar()->btnMore->GetNode()->ActiveSelf());
}

TEST_F(ChatReactTest, TwoReactionsAreBothStoredAndTheFirstIsShown) {
  StoreChat(BOT, {"Hello you"});
  Open();
  const int32_t first = config->reactMessageConfig->listReactData[0].id;
  const int32_t second = config->reactMessageConfig->listReactData[2].id;
  // Kept before the tap, because the second reaction needs the same bubble after the bar has
  // hidden.
  ZEV::MessageUI* bubble = Bar()->curMessageUI.Get();
  ASSERT_TRUE(bubble);
  ASSERT_TRUE(engine::ui::Click(nullptr, BarPath() + "/Box/EmojiGroup/Emoji" + std::to_string(first)));
  Run(0.5f);
  EXPECT_FALSE(Bar()->GetNode()->ActiveSelf()) << "hidden after a reaction";
  // The bar is hidden by now, so the second reaction is bound and called directly instead of
  // tapped.
  Bar()->curMessageUI = bubble;
  Bar()->OnClickEmoji(second);
  Run(0.5f);
  std::vector<ZEV::ChatMessageInfo> rows = StoredRows(BOT);
  ASSERT_EQ(rows.size(), 1u);
  // Ids are kept in the order of the taps, and the second is added to the first instead of
  // replacing it.
  EXPECT_EQ(ZEV::GamePlayGroup::GetReactEmoji(rows[0]),
            (std::optional<std::vector<int32_t>>{std::vector<int32_t>{first, second}}));
  EXPECT_EQ(bubble->emojiIcon->GetSprite(), config->reactMessageConfig->GetEmojiIcon(first));
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::UserReactChat("").Name()), 2u);
}

TEST_F(ChatReactTest, AReportAsksForAReasonAndSheAnswersWithItsResponse) {
  StoreChat(BOT, {"Hello you"});
  Open();
  ASSERT_TRUE(engine::ui::Click(nullptr, BarPath() + "/Box/BtnReport"));
  Run(0.5f);
  ASSERT_TRUE(report->IsShow());
  EXPECT_EQ(report->txtDescription->GetText(), "Please tell Mia the reason why you are upset with her message.");
  EXPECT_TRUE(report->deactiveReport->ActiveSelf());

  // Called directly, past the cover over the confirm button, to show that the handler itself does
  // nothing without a reason.
  report->OnClickReport();  // no reason yet: nothing
  Run(0.1f);
  EXPECT_TRUE(report->IsShow());
  EXPECT_EQ(StoredRows(BOT).size(), 1u);

  const std::string reasons = "UI/Popups/PopupMessageReport/MainPanel/Content/Reasons/Reason";
  ASSERT_TRUE(engine::ui::Click(nullptr, reasons + "2"));
  ASSERT_TRUE(engine::ui::Click(nullptr, reasons + "4"));
  Run(0.1f);
  EXPECT_EQ(report->curReportId, 4);
  int marks = 0;
  for (const auto& weak : report->listBtn) marks += weak->select->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(marks, 1) << "one mark: the last reason tapped";
  EXPECT_FALSE(report->deactiveReport->ActiveSelf());
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/Popups/PopupMessageReport/MainPanel/Content/BtnReport"));
  Run(0.6f);
  EXPECT_FALSE(report->IsShow());
  // Reason 4 must have both an answer and a reason text in the configuration, as both lookups are
  // dereferenced.
  const std::string answer = *config->reactMessageConfig->GetReportRes(4);
  EXPECT_EQ(BubbleTexts().back(), answer);
  std::vector<ZEV::ChatMessageInfo> rows = StoredRows(BOT);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].message, answer);
  EXPECT_TRUE(rows[1].isResponeReport);
  EXPECT_FALSE(rows[1].isUser);
  ASSERT_EQ(CountEvents(ZEV::TrackingEvent::UserReportChat("").Name()), 1u);
  // Reads the newest event, so the report has to be the last thing tracked; the count above also
  // ensures the list is not empty.
  const auto* reason = engine::FakeAnalyticsSdk::FindParam(analytics->events.back(), "reason");
  ASSERT_TRUE(reason);
  EXPECT_EQ(std::get<std::string>(reason->value), *config->reactMessageConfig->GetReportReason(4));
  EXPECT_TRUE(Bar()->GetNode()->ActiveInHierarchy()) << "the bar follows her answer";

  // Reopened: no reason chosen, confirm covered.
  ZEV::Pool::Get<ZEV::GroupPopup>()->ShowPopup(report);
  Run(0.5f);
  EXPECT_EQ(report->curReportId, -1);
  EXPECT_TRUE(report->deactiveReport->ActiveSelf());
  for (const auto& weak : report->listBtn) EXPECT_FALSE(weak->select->ActiveSelf());
}

TEST_F(ChatReactTest, AReportReasonWithoutAnAnswerAddsNothing) {
  StoreChat(BOT, {"Hello you"});
  Open();
  // 999 serves as an id without a configured answer: no row and no bubble may come of it.
  screen->ResponeReport(999);
  Run(0.2f);
  EXPECT_EQ(StoredRows(BOT).size(), 1u);
  EXPECT_EQ(Bubbles().size(), 1u);
}

}  // namespace
}  // namespace chat_test
