// Sending to a companion and her answers, against a fake backend on the stepped clock: the
// display delay, one request per companion with the rest queued, typing while a reply waits,
// statuses per row (shown and stored), failures with resend, replies in the background and
// replies that outlive the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_flow_fixture.h"
#include "core/EventList.h"
#include "data/EconomyCurrency.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "services/TrackingEvent/Chat.h"
#include "services/TrackingEvent/ClickResendMessage.h"

namespace chat_test {
namespace {

using Currency = ZEV::PlayerSecret::CurrencyType;

// Plays the conversation from both ends: Send puts a message in, and the test answers the recorded
// backend call by its index, so a call must exist before it is replied to or rejected. Run moves
// the clock through the typing delay. After each step the badges on screen are compared with the
// statuses in the store, and IsBlocked tells whether the companion still has a request or reply
// pending. A settled companion is unblocked and has 0 in m_DictBotReplyID.
class ChatSendTest : public ChatFlowFixture {};

// The rows fit length / 30 in whole seconds, less the elapsed time, then held within 5 to 10. The
// order matters: 600 characters after 3 seconds give 20 - 3 = 17, lowered to 10, whereas limiting
// first would give 7.
TEST(ChatDelay, GrowsWithTheReplyLessTheWaitWithinFiveToTenSeconds) {
  struct Case {
    size_t length;
    float elapsed;
    float delay;
  } cases[] = {
      {300, 2, 8},   // 10 - 2
      {59, 1, 5},    // 1 - 1, raised to 5
      {600, 3, 10},  // 20 - 3, lowered to 10
      {89, 0, 5},    // q is 2 (whole seconds), raised to 5
      {329, 1, 9},   // q is 10, not 10.97
      {0, 0, 5},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ZEV::ScreenChat::GetDelayResponse(c.length, c.elapsed), c.delay) << c.length << " at " << c.elapsed;
}

TEST_F(ChatSendTest, AMessageIsSentTypedBackAndAnsweredAfterTheDelay) {
  Open();
  // The spaces around the text are there to be trimmed before the message is sent, stored and
  // shown.
  Send("  Hi there  ");
  ASSERT_EQ(backend.calls.size(), 1u);
  const FakeChatBackend::Call& call = backend.calls[0];
  EXPECT_EQ(call.text, "Hi there");
  EXPECT_EQ(call.botId, BOT);
  EXPECT_EQ(call.currency, Currency::gold);
  EXPECT_FALSE(call.isResend);
  std::vector<ZEV::ChatMessageInfo> rows = StoredRows(BOT);
  ASSERT_EQ(rows.size(), 1u);
  // The row is stored before the request goes out, so its id can name the request; a resend relies
  // on that id.
  EXPECT_EQ(call.rowId, rows[0].id) << "the request names its row";
  EXPECT_EQ(Badges(), std::vector<Status>{Status::Sending});
  EXPECT_EQ(StoredPlayerStatuses(), std::vector<Status>{Status::Sending});
  EXPECT_TRUE(IsBlocked());
  EXPECT_EQ(events->Count(ZEV::EventList::GamePlay::SEND_CHAT), 1);
  EXPECT_FLOAT_EQ(player->GetCurrency(Currency::gold), 100) << "the backend charges, not the device";

  // 59 characters answered at once: she types for 5 seconds.
  const std::string reply = "Hello, I missed you so much today, {girl_name}! Tell me all";
  // The placeholder is stored in the row as it came and becomes the companion's name only in the
  // bubble, as the texts below show.
  backend.Reply(0, reply);
  Run(0.2f);
  EXPECT_EQ(Badges(), std::vector<Status>{Status::Sent});
  EXPECT_EQ(StoredPlayerStatuses(), std::vector<Status>{Status::Sent});
  EXPECT_TRUE(IsTyping());
  // Read before the clock moves again, because the typing item goes away when the reply is shown.
  const ChatItem& typing = screen->chatUI->chatItems.back();
  auto* label = typing.messageUI->txt.Get();
  EXPECT_EQ(label->GetText(), "Typing...");
  EXPECT_EQ(label->GetFontStyle(), engine::media::FontStyle::Italic);
  auto* bounce = label->GetNode()->GetComponent<engine::ui::TextEffect>();
  ASSERT_TRUE(bounce);
  EXPECT_EQ(bounce->Ranges().size(), 1u);
  EXPECT_EQ(StoredRows(BOT).size(), 2u) << "the reply is stored on arrival";
  // Arrival and reading are separate: the row is unread while she types and turns read when the
  // bubble appears on the open screen.
  EXPECT_FALSE(StoredRows(BOT)[1].isReaded);
  EXPECT_EQ(Bubbles().size(), 2u) << "the player's bubble and the typing bubble, not the waiting reply";
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::Chat().Name()), 1u);
  EXPECT_EQ(events->Count(ZEV::EventList::GamePlay::UPDATE_CURRENCY), 1);
  EXPECT_TRUE(player->isChatGoldBefore);

  // 0.2 + 4.6 = 4.8 seconds is just short of the 5 second delay; the next half second passes it.
  Run(4.6f);
  EXPECT_TRUE(IsTyping()) << "still within the delay";
  Run(0.5f);
  EXPECT_FALSE(IsTyping());
  EXPECT_EQ(BubbleTexts(), (std::vector<std::string>{"Hi there", "Hello, I missed you so much today, Mia! Tell me all"}));
  // The status runs from Sending to Sent on arrival and to None once her answer is shown, on
  // screen and in the store alike.
  EXPECT_EQ(Badges(), std::vector<Status>{Status::None});
  EXPECT_EQ(StoredPlayerStatuses(), std::vector<Status>{Status::None});
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(screen->m_DictBotReplyID[BOT], 0);
  EXPECT_TRUE(StoredRows(BOT)[1].isReaded) << "read: she answered on screen";
}

TEST_F(ChatSendTest, MessagesTypedWhileSheAnswersWaitTheirTurnAndGoOutInOrder) {
  Open();
  Send("first");
  Send("second");
  Send("third");
  ASSERT_EQ(backend.calls.size(), 1u) << "one request per companion";
  // The message already out is not counted: three sent, one requested, two waiting.
  EXPECT_EQ(screen->CountQueuedChat(BOT), 2u);
  EXPECT_EQ(Badges(), (std::vector<Status>{Status::Sending, Status::Sending, Status::Sending}));

  backend.Reply(0, "One");
  Run(0.2f);
  EXPECT_EQ(Badges(), (std::vector<Status>{Status::Sent, Status::Sending, Status::Sending}));
  // Three characters give the minimum delay, so 0.2 + 5.0 seconds are enough for the reply to
  // appear and release the next message.
  Run(5.0f);
  ASSERT_EQ(backend.calls.size(), 2u) << "the next goes out once her reply is shown";
  EXPECT_EQ(backend.calls[1].text, "second");
  EXPECT_EQ(Badges(), (std::vector<Status>{Status::None, Status::Sending, Status::Sending}))
      << "her reply does not clear a message it did not answer";

  backend.Reply(1, "Two");
  Run(5.2f);
  ASSERT_EQ(backend.calls.size(), 3u);
  backend.Reply(2, "Three");
  Run(5.2f);
  // The three messages were on screen before the first reply, so the replies line up after them
  // instead of between them.
  EXPECT_EQ(BubbleTexts(), (std::vector<std::string>{"first", "second", "third", "One", "Two", "Three"}));
  EXPECT_EQ(Badges(), (std::vector<Status>{Status::None, Status::None, Status::None}));
  EXPECT_EQ(StoredPlayerStatuses(), (std::vector<Status>{Status::None, Status::None, Status::None}));
  EXPECT_FALSE(IsBlocked());
}

TEST_F(ChatSendTest, TwoCompanionsHaveARequestOutAtTheSameTime) {
  Open();
  Send("to Mia");
  // Both the player's current companion and the profile's must change before Open for the screen
  // to switch to the other chat.
  player->curGF = other;
  profile->girlFriend = other;
  Open();
  Send("to Zoe");
  ASSERT_EQ(backend.calls.size(), 2u);
  EXPECT_EQ(backend.calls[0].botId, BOT);
  EXPECT_EQ(backend.calls[1].botId, OTHER);
  // Blocking is kept per companion, so opening Zoe's chat neither ends Mia's request nor holds
  // back Zoe's.
  EXPECT_TRUE(IsBlocked(BOT));
  EXPECT_TRUE(IsBlocked(OTHER));
}

// A failed request with two messages queued behind it: all three show Error with resend at once,
// stored, the companion is free again and nothing more is sent.
TEST_F(ChatSendTest, AFailureMarksItsRowAndTheQueuedOnesFailedAtOnce) {
  struct Case {
    const char* name;
    Currency currency;
    // Fails the request at index 0, which is why each case starts with a new backend.
    std::function<void(FakeChatBackend&)> fail;
    // Expected probes: one when the backend gives no usable record, none when it rejects with a
    // message.
    int probes;
    bool shop;
    bool energyPopup;
  } cases[] = {
      {"402 in gold", Currency::gold,
       [](FakeChatBackend& b) { b.Reject(0, "You do not have enough balance to do this action"); }, 0, true, false},
      {"402 in energy", Currency::energy,
       [](FakeChatBackend& b) { b.Reject(0, "You do not have enough balance to do this action"); }, 0, false, true},
      {"429", Currency::gold, [](FakeChatBackend& b) { b.Reject(0, "Too Many Requests"); }, 0, false, false},
      {"lost connection", Currency::gold, [](FakeChatBackend& b) { b.Reject(0, "Lost Connection"); }, 0, false, false},
      {"no result", Currency::gold, [](FakeChatBackend& b) { b.NoResult(0); }, 1, false, false},
      {"a record without data", Currency::gold, [](FakeChatBackend& b) { b.NoData(0); }, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one screen and one store, so rows left from the case before would add to the
    // badges and statuses.
    Ok(store->ClearChatContent(BOT));
    // A new backend starts its calls at index 0 again and has to be wired to the screen's ports
    // before the next Send.
    backend = FakeChatBackend();
    backend.Wire(screen->ports);
    // Clears the events already seen, so a shop opened by an earlier case is not counted for this
    // one.
    events->seen.clear();
    if (c.currency == Currency::energy) PayInEnergy();
    else player->SetCurrency(Currency::gold, 100);
    // The popup may still be open from the energy case and would fail the later ones.
    energyPopup->Hide();
    Open();
    Send("one");
    Send("two");
    Send("three");
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_EQ(backend.calls[0].currency, c.currency);
    c.fail(backend);
    Run(0.3f);
    EXPECT_EQ(Badges(), (std::vector<Status>{Status::Error, Status::Error, Status::Error}));
    EXPECT_EQ(StoredPlayerStatuses(), (std::vector<Status>{Status::Error, Status::Error, Status::Error}));
    // Queued messages never had a request of their own, yet they must offer a resend too, or their
    // text could not be sent again from the bubble.
    for (const ChatItem* item : Bubbles())
      EXPECT_TRUE(item->gameObject->GetComponent<ZEV::MessageUI>()->messageStatus->IsResendEnabled());
    EXPECT_FALSE(IsTyping());
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(screen->m_DictBotReplyID[BOT], 0);
    EXPECT_EQ(screen->CountQueuedChat(BOT), 0u);
    EXPECT_EQ(backend.probes, c.probes);
    EXPECT_EQ(events->Count(ZEV::EventList::GamePlay::SHOP_SCREEN) > 0, c.shop);
    EXPECT_EQ(energyPopup->IsShow(), c.energyPopup);
    EXPECT_EQ(CountEvents(ZEV::TrackingEvent::Chat().Name()), 0u) << "no answer, no chat event";
    // Longer than the 10 second maximum delay, so a queued message that was merely held back would
    // have gone out by now.
    Run(11);
    EXPECT_EQ(backend.calls.size(), 1u) << "nothing is sent into a failure";
    // The next message goes out again.
    Send("again");
    EXPECT_EQ(backend.calls.size(), 2u);
    // Settles the extra request, so the companion is not still blocked when the next case starts.
    backend.Reject(1, "Too Many Requests");
    Run(0.2f);
    analytics->events.clear();
  }
}

TEST_F(ChatSendTest, ARejectingProbeStillSettlesTheCompanion) {
  Open();
  Send("hello?");
  // Set ahead of the failure, because a missing result is what leads to the probe.
  backend.probeRejects = true;
  backend.NoResult(0);
  Run(0.3f);
  EXPECT_EQ(backend.probes, 1);
  // The message fails just as it does with a probe that succeeds; the probe's own outcome must not
  // leave her blocked.
  EXPECT_EQ(Badges(), std::vector<Status>{Status::Error});
  EXPECT_FALSE(IsBlocked());
}

// Storage refusing rows while her answer is on its way: a reply not stored on arrival is stored at
// its hand-over, once; with storage still refusing, she settles all the same and the next message
// goes out.
TEST_F(ChatSendTest, AReplyTheStoreRefusesOnArrivalIsStoredAtItsHandOverOrSettlesHer) {
  // The trigger aborts inserts only, so existing rows can still be read and updated. It has a
  // fixed name, so it must be dropped before it is created again.
  auto refuseInserts = [&](bool refuse) {
    Sql([refuse](engine::DbSession& s) {
      s.Execute(refuse ? "CREATE TRIGGER refuse BEFORE INSERT ON ChatMessageInfo BEGIN SELECT RAISE(ABORT, 'disk full'); END"
                       : "DROP TRIGGER refuse");
      return 0;
    });
  };
  Open();
  Send("Hi");
  // Switched on after Send, so the player's own row is stored and only her reply is refused.
  refuseInserts(true);
  backend.Reply(0, "Hello back");
  Run(0.3f);
  EXPECT_EQ(StoredRows(BOT).size(), 1u) << "not stored on arrival";
  EXPECT_TRUE(IsTyping());
  // Accepting again after 0.3 seconds, well inside the delay, leaves the hand-over as the moment
  // to store the reply.
  refuseInserts(false);
  Run(6);
  EXPECT_FALSE(IsTyping());
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(screen->m_DictBotReplyID[BOT], 0);
  ASSERT_EQ(StoredRows(BOT).size(), 2u) << "stored at the hand-over";
  EXPECT_EQ(StoredRows(BOT)[1].message, "Hello back");
  EXPECT_EQ(BubbleTexts(), (std::vector<std::string>{"Hi", "Hello back"}));

  // Refusing through the hand-over too: her answer cannot be kept, but nothing hangs.
  Send("Still there?");
  refuseInserts(true);
  backend.Reply(1, "Yes");
  Run(6.3f);
  EXPECT_FALSE(IsTyping());
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(screen->m_DictBotReplyID[BOT], 0);
  // Two rows from the first exchange and the player's second message; her "Yes" is missing.
  EXPECT_EQ(StoredRows(BOT).size(), 3u);
  refuseInserts(false);
  Send("Hello?");
  EXPECT_EQ(backend.calls.size(), 3u) << "the next message goes out";
}

TEST_F(ChatSendTest, ResendReAddsTheTextAtTheEndUnderTheFirstSendsName) {
  Open();
  Send("lost one");
  // Taken now, because the resend deletes this row and stores the text under another id.
  const int64_t failedRow = backend.calls[0].rowId;
  backend.Reject(0, "Lost Connection");
  Run(0.2f);
  // With no gold left, a price check on the resend would stop the second call.
  player->SetCurrency(Currency::gold, 0);  // a resend is not price-tested

  const ChatItem* bubble = Bubbles().front();
  auto* badge = bubble->gameObject->GetComponent<ZEV::MessageUI>()->messageStatus.Get();
  ASSERT_TRUE(badge->IsResendEnabled());
  badge->OnClickResend();
  Run(0.3f);
  ASSERT_EQ(backend.calls.size(), 2u);
  EXPECT_EQ(backend.calls[1].text, "lost one");
  EXPECT_TRUE(backend.calls[1].isResend);
  // The request keeps the old row's id although that row is gone, so the id sent and the id stored
  // differ from here on.
  EXPECT_EQ(backend.calls[1].rowId, failedRow) << "the same idempotency name as the first send";
  std::vector<ZEV::ChatMessageInfo> rows = StoredRows(BOT);
  ASSERT_EQ(rows.size(), 1u);
  // Strictly greater: the new row must not take over the id of the deleted one.
  EXPECT_GT(rows[0].id, failedRow) << "the failed row went; the text is stored again at the end";
  EXPECT_EQ(Badges(), std::vector<Status>{Status::Sending});
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::ClickResendMessage().Name()), 1u);
}

TEST_F(ChatSendTest, NotEnoughCurrencyKeepsTheTextAndSendsNothing) {
  Open();
  player->SetCurrency(Currency::gold, 0.5f);
  game->isRevInterCheat = true;
  game->lastRevInterCheat = 0;  // chat stays in gold
  // Filled in and sent by hand, so that the field can be read back after the refusal.
  screen->chatUI->inputField->SetText("can't pay");
  screen->OnSendChatEvent();
  Run(0.2f);
  EXPECT_TRUE(backend.calls.empty());
  EXPECT_TRUE(StoredRows(BOT).empty());
  EXPECT_EQ(screen->chatUI->inputField->GetText(), "can't pay");
}

TEST_F(ChatSendTest, AReplyInTheBackgroundIsStoredUnreadAndCountedOnTheProfile) {
  Open();
  Send("are you there?");
  backend.Reply(0, "Always.");
  // The reply arrives while the chat is still open; the screen is left during the delay, so the
  // hand-over happens in the background.
  Run(0.2f);
  uiGroup->ShowScreen(profile);
  Run(0.2f);
  ASSERT_FALSE(screen->IsShow());
  Run(5.2f);
  EXPECT_EQ(profile->CountMes(), 1);
  std::vector<ZEV::ChatMessageInfo> rows = StoredRows(BOT);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].message, "Always.");
  // Without the chat on screen the reply stays unread, and this is what the profile counts.
  EXPECT_FALSE(rows[1].isReaded);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(ChatSendTest, AReplyForAnotherCompanionTypesNothingHere) {
  Open();
  Send("Mia?");
  player->curGF = other;
  profile->girlFriend = other;
  Open();
  backend.Reply(0, "Yes, it's Mia.");
  Run(0.2f);
  EXPECT_FALSE(IsTyping()) << "the typing bubble belongs to Mia's chat";
  Run(5.2f);
  // Zoe has no messages, so a bubble here could only be Mia's reply shown in the wrong chat.
  EXPECT_TRUE(Bubbles().empty());
  EXPECT_EQ(StoredRows(BOT).size(), 2u);
  // Mia's row still settles to None, so it is not taken for an unanswered message when her chat
  // opens.
  EXPECT_EQ(StoredPlayerStatuses(BOT), std::vector<Status>{Status::None});
}

TEST_F(ChatSendTest, AReplyWaitingOutItsDelayWhenTheRunEndsIsShownNextRun) {
  Open();
  Send("good night");
  backend.Reply(0, "Sweet dreams, {girl_name}.");
  Run(0.3f);
  // The run ends within the delay.
  screen->GetNode()->Destroy();
  Step();
  Step();
  // Drops the cached conversation, so the next opening reads it from the store.
  store->ClearCacheChatContent(BOT);
  screen = ZEV::ScreenChat::Create(root);
  // The new screen has its own ports, so the backend is wired once more.
  backend.Wire(screen->ports);
  Step();
  Open();
  EXPECT_EQ(BubbleTexts(), (std::vector<std::string>{"good night", "Sweet dreams, Mia."}));
  // The stored reply is what marks the message as answered; without it the first opening of a run
  // would turn the message to Error.
  EXPECT_EQ(Badges(), std::vector<Status>{Status::None}) << "answered, not failed";
}

TEST_F(ChatSendTest, AReplyWithNoTextIsNotStoredButItsOptionsAreOffered) {
  game->chatSuggestionVer = 1;
  Open();
  Send("any ideas?");
  // The leading line break matters: an option line at the very start would be kept as text, and
  // the reply would not be empty.
  backend.Reply(0, "\n-SA: Go to the park\n-HS: Show me your room");
  Run(5.3f);
  // Only the player's message is stored, yet the full delay still runs before the options are
  // offered and she is free again.
  EXPECT_EQ(StoredRows(BOT).size(), 1u);
  EXPECT_TRUE(screen->m_IsShowSA);
  EXPECT_TRUE(screen->m_IsShowHS);
  EXPECT_EQ(screen->SA_Option->data.content, "Go to the park");
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace chat_test
