// The rules of story mode over a recording screen and fake backend, store, hub and clock: the
// introduction, a turn and its retries, the options and what each type costs, reopening, failed
// turns, the badge flag and the narration's italics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/StoryFlow.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "story_fakes.h"
#include "support/LogCapture.h"

namespace chat_test {
namespace {

using ZEV::StoryFlow;
using Strings = std::vector<std::string>;
constexpr int64_t BOT = 7;

class StoryFlowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Echo is a global log setting, so TearDown turns it back on for the tests that follow.
    engine::Log::SetEcho(false);
    gf = std::make_shared<ZEV::GirlFriend>();
    gf->id = BOT;
    gf->firstName = "Mia";
    gf->storyGF = std::make_shared<ZEV::StoryGF>();
    gf->storyGF->id = 2;
    // Both placeholders come out as "Mia" with this setup, which is why the expected text reads
    // "Mia waves at Mia."
    gf->storyGF->introduce = "{girl_name} waves at {user_name}.";
    player.listGirlFriend.push_back(gf);
    player.curGF = gf;
    // The same fake is passed twice, once as the view and once as the services. The player comes
    // through a function, so the flow asks for it when needed.
    flow = std::make_shared<StoryFlow>(fake, fake, [this] { return &player; });
    // The tap lock's release is filed under this id in the fake's delayed calls, and tests use the
    // same id to run it.
    flow->spamCheckId = "m_isSpamChecking42";
    flow->currentStoryGF = gf->storyGF;
  }
  void TearDown() override { engine::Log::SetEcho(true); }

  // Through the introduction to the first request (the tap and the turn's second).
  void Introduce() {
    // The order matters: the first Elapse ends the introduction's wait, the tap starts the turn,
    // and the second Elapse ends the turn's wait, after which the request goes out. A failed
    // ASSERT leaves this helper but not the test that called it.
    flow->Show();
    fake.Elapse();
    fake.Tap();
    fake.Elapse();
    ASSERT_EQ(fake.requests.size(), 1u);
  }
  // Resuming happens inside Resolve, so a test can check the outcome on the next line. A request
  // that was never made throws from at().
  void Answer(size_t request, ZEV::ChatResponse response) { fake.requests.at(request).answer.Resolve(std::move(response)); }
  // A started story with its options on screen.
  void ShowOptions(std::vector<ZEV::ChatStoryOption> options) {
    // A value other than -1 marks the story as started. Together with a last row from the
    // companion and a filled option list, it makes Show restore the options without asking the
    // backend.
    gf->storyGF->lastOptionId = 1;
    fake.StoreRows(BOT, {"L:Once upon a time", "R:Go on", "L:The door opens."});
    player.dictChatOption[BOT] = std::move(options);
    flow->Show();
    ASSERT_TRUE(fake.columnShown);
  }
  // Valid just for a button that shows an option, since an empty slot is dereferenced unchecked.
  const ZEV::ChatStoryOption& Button(int i) { return *fake.buttons.at(static_cast<size_t>(i)); }

  // The flow is declared last, so its pointer is released before the player and the fake it was
  // built with.
  FakeStory fake;
  ZEV::PlayerSecret player;
  std::shared_ptr<ZEV::GirlFriend> gf;
  std::shared_ptr<StoryFlow> flow;
};

TEST_F(StoryFlowTest, TheIntroductionClearsTheWholeHistoryWaitsASecondAndTheTapSendsIt) {
  fake.StoreRows(BOT, {"L:hello from normal chat", "R:hi"});
  sorrel_test::LogCapture log;
  flow->Show();
  EXPECT_TRUE(log.Contains("Story Mode : ShowIntroduce -1"));
  EXPECT_EQ(fake.clears, 1);
  EXPECT_TRUE(fake.stored[BOT].empty()) << "normal chat goes too";
  EXPECT_EQ(fake.status, StoryFlow::TEXT_PREPARING);
  EXPECT_TRUE(fake.tapShown);
  EXPECT_EQ(fake.list, Strings{"typing"});
  // at() also proves that the opening wrote an entry, since a missing one would throw.
  EXPECT_FALSE(player.dictNotiStory.at(BOT));

  fake.Tap();  // before the introduction shows, a tap does nothing
  fake.Elapse();
  EXPECT_EQ(fake.list, Strings{"L:Mia waves at Mia."});
  EXPECT_EQ(fake.stored[BOT], Strings{"L:Mia waves at Mia."});
  EXPECT_EQ(fake.status, StoryFlow::TEXT_TAP);
  EXPECT_TRUE(fake.requests.empty());

  fake.Tap();
  EXPECT_FALSE(fake.tapShown);
  EXPECT_EQ(fake.status, StoryFlow::TEXT_WAITING);
  EXPECT_EQ(fake.list, (Strings{"L:Mia waves at Mia.", "typing"}));
  EXPECT_TRUE(fake.requests.empty()) << "a second of game time first";
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 1u);
  // No option has been chosen yet, so the first request carries -1, and the introduction with its
  // names filled in serves as the content.
  EXPECT_EQ(fake.requests[0].optionId, -1);
  EXPECT_EQ(fake.requests[0].storyId, 2);
  EXPECT_EQ(fake.requests[0].content, "Mia waves at Mia.");
}

TEST_F(StoryFlowTest, LeavingDuringTheIntroductionsWaitSendsNothingAndReopeningStartsItAgain) {
  flow->Show();
  flow->Hide();
  // Elapse, Tap and Elapse would carry an open story to its first request, so an empty request
  // list shows that Hide stopped the chain at its first wait.
  fake.Elapse();
  fake.Tap();
  fake.Elapse();
  EXPECT_TRUE(fake.requests.empty());
  EXPECT_TRUE(fake.stored[BOT].empty());

  flow->Show();
  // Each opening that plays the introduction clears the history once. The first one was left
  // before anything was sent, so the story still counts as not started.
  EXPECT_EQ(fake.clears, 2);
  fake.Elapse();
  fake.Tap();
  flow->Hide();  // during the turn's wait
  fake.Elapse();
  EXPECT_TRUE(fake.requests.empty());
}

TEST_F(StoryFlowTest, AReplyShowsItsNarrationInItalicsAndItsOptionsWithAStoredBlankTypeReadingNS) {
  Introduce();
  Answer(0, FakeStory::Reply(BOT, R"({girl_name} smiles, "Hi, {user_name}.")",
                             {FakeStory::Option(11, "", "Wave at {girl_name}"), FakeStory::Option(12, "SA", "   "),
                              FakeStory::Option(13, "HS", "Kiss her")}));
  // The names are filled in and the speech stays upright. Because the text ends with a quote, an
  // empty italic pair follows it.
  EXPECT_EQ(fake.list, (Strings{"L:Mia waves at Mia.", "L:<i>Mia smiles, </i>\"Hi, Mia.\"<i></i>"}));
  EXPECT_EQ(fake.stored[BOT].back(), "L:<i>Mia smiles, </i>\"Hi, Mia.\"<i></i>");
  EXPECT_TRUE(fake.columnShown);
  // Options keep their positions: the blank second one leaves button 1 empty and the third stays
  // on button 2. The ASSERT also protects the dereference in Button(0).
  ASSERT_TRUE(fake.buttons[0] && fake.buttons[2]);
  EXPECT_EQ(Button(0).type, "NS");
  EXPECT_FALSE(fake.buttons[1]) << "an option with nothing to say is hidden";
  EXPECT_FALSE(fake.buttons[3]) << "surplus buttons hide";
  EXPECT_EQ(player.dictChatOption.at(BOT).size(), 3u) << "blank ones are kept";
  EXPECT_EQ(player.dictChatOption.at(BOT)[0].type, "NS");
  EXPECT_EQ(fake.shownTexts.front(), "Wave at Mia");
}

TEST_F(StoryFlowTest, ThreeUnusableRepliesAreAskedAgainAndTheFourthIsReplacedByTheCannedEnding) {
  Introduce();
  // The three replies fail in different ways: its one option is blank, then the text is blank,
  // then there are no options. Each needs its own Elapse, as every retry waits before it asks.
  Answer(0, FakeStory::Reply(BOT, "Text", {FakeStory::Option(1, "NS", " ")}));
  fake.Elapse();
  Answer(1, FakeStory::Reply(BOT, "  ", {FakeStory::Option(1, "NS", "Fine")}));
  fake.Elapse();
  Answer(2, FakeStory::Reply(BOT, "Text", {}));
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 4u);
  for (const auto& r : fake.requests) {
    // A retry repeats the turn unchanged, so the option id stays -1 and the content stays the
    // introduction.
    EXPECT_EQ(r.optionId, -1);
    EXPECT_EQ(r.content, "Mia waves at Mia.");
  }
  // This reply would be usable, yet it is replaced: after three retries the number of attempts
  // decides, not the content.
  Answer(3, FakeStory::Reply(BOT, "A perfectly good reply", {FakeStory::Option(5, "NS", "Good option")}));
  const std::string ending =
      "L:The bell rang, and I woke up from my dream, finding my dear Mia peacefully sleeping beside me. As I yawned, I "
      "quickly drifted back to sleep.";
  EXPECT_EQ(fake.list.back(), ending);
  ASSERT_EQ(player.dictChatOption.at(BOT).size(), 1u);
  const ZEV::ChatStoryOption& er = player.dictChatOption.at(BOT)[0];
  // The canned ending offers a single option of type ER, which leads to a new story and not to
  // another turn.
  EXPECT_EQ(er.id, 0);
  EXPECT_EQ(er.type, "ER");
  EXPECT_EQ(er.content, StoryFlow::TEXT_ALTERNATIVE);
  EXPECT_EQ(fake.requests.size(), 4u);
}

TEST_F(StoryFlowTest, TwoTapsWithinHalfASecondSendOneOption) {
  ShowOptions({FakeStory::Option(21, "NS", "Open it"), FakeStory::Option(22, "NS", "Knock")});
  flow->OnOptionTapped(Button(0));
  // The lock set by the first tap is still held, so option 22 is dropped: one request, one event
  // and one advert check remain.
  flow->OnOptionTapped(Button(1));
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 1u);
  EXPECT_EQ(fake.requests[0].optionId, 21);
  EXPECT_EQ(fake.events, Strings{"count_ns_box@story_1"});
  EXPECT_EQ(fake.fullAdsChecks, 1);
  ASSERT_TRUE(fake.delayed.contains("m_isSpamChecking42"));
  // Elapse has not released the lock, because it is a delayed call and not a wait. Running it
  // stands for the half second going by.
  fake.RunDelayed("m_isSpamChecking42");
  EXPECT_FALSE(flow->IsSpamChecking());
}

TEST_F(StoryFlowTest, AnOptionsBubbleShowsTheNameWhileTheRequestCarriesTheRawContent) {
  ShowOptions({FakeStory::Option(31, "NS", "Hold {girl_name}'s hand")});
  // Opening the story saves too, so the count is taken after ShowOptions.
  const int saves = fake.saves;
  flow->OnOptionTapped(Button(0));
  EXPECT_EQ(fake.list.back(), "typing");
  EXPECT_EQ(fake.stored[BOT].back(), "R:Hold Mia's hand");
  // The choice is recorded before the request goes out, so a story left during the wait can ask
  // again with the right option id.
  EXPECT_EQ(gf->storyGF->lastOptionId, 31);
  EXPECT_GT(fake.saves, saves) << "the story's progress is saved";
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 1u);
  EXPECT_EQ(fake.requests[0].content, "Hold {girl_name}'s hand");
  EXPECT_EQ(fake.requests[0].optionId, 31);
}

TEST_F(StoryFlowTest, ReopeningWithAnEmptyStoredOptionListDropsTheLastRowFromViewAndAsksAgain) {
  gf->storyGF->lastOptionId = 4;
  fake.StoreRows(BOT, {"L:Once", "R:Go on", "L:Cut off"});
  // The entry exists but holds no options, which marks the last turn as incomplete; its text "Cut
  // off" is therefore left out of the view.
  player.dictChatOption[BOT] = {};
  flow->Show();
  EXPECT_EQ(fake.list, (Strings{"L:Once", "R:Go on", "typing"}));
  EXPECT_EQ(fake.stored[BOT].size(), 3u) << "it stays stored";
  EXPECT_EQ(fake.clears, 0);
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 1u);
  EXPECT_EQ(fake.requests[0].optionId, 4);
  // The option id comes from lastOptionId, while the content is the raw introduction, placeholders
  // included, and not the text of the player's last row.
  EXPECT_EQ(fake.requests[0].content, gf->storyGF->introduce);
}

TEST_F(StoryFlowTest, ReopeningShowsTheStoredOptionsWithoutARequestOrAsksAgainAfterThePlayersRow) {
  ShowOptions({FakeStory::Option(41, "NS", "Stay")});
  // Ends a wait that might be hiding a request, so the empty list below really means that none was
  // planned.
  fake.Elapse();
  EXPECT_TRUE(fake.requests.empty());
  EXPECT_EQ(fake.list, (Strings{"L:Once upon a time", "R:Go on", "L:The door opens."}));

  fake.StoreRows(BOT, {"R:Stay"});  // an option sent whose answer never came
  flow->Show();
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 1u);
  // The player's row is last, so an answer is still owed. The request uses lastOptionId, which is
  // 1, and not the id 41 of the option that is still stored.
  EXPECT_EQ(fake.requests[0].optionId, 1);
}

TEST_F(StoryFlowTest, AStartedStoryWithNoMessagesShowsItsOptionsOrWithoutAnyStartsAgain) {
  gf->storyGF->lastOptionId = 3;
  player.dictChatOption[BOT] = {FakeStory::Option(51, "NS", "Continue")};
  flow->Show();
  EXPECT_TRUE(fake.columnShown);
  EXPECT_EQ(fake.clears, 0);

  // An empty list and a missing entry are tried one after the other; with no messages to show,
  // both lead back to the introduction, and the clear count goes from 1 to 2.
  player.dictChatOption[BOT].clear();
  flow->Show();
  EXPECT_EQ(fake.clears, 1) << "the introduction";
  player.dictChatOption.erase(BOT);
  flow->Show();
  EXPECT_EQ(fake.clears, 2);
}

TEST_F(StoryFlowTest, AReplyOfAnEarlierOpeningIsDroppedWithItsLogLine) {
  Introduce();
  flow->Show();  // shown again over itself: a new opening
  sorrel_test::LogCapture log;
  // Counted after the second opening, because that one plays the introduction again and clears the
  // history.
  const size_t rows = fake.stored[BOT].size();
  Answer(0, FakeStory::Reply(BOT, "Late", {FakeStory::Option(1, "NS", "x")}));
  EXPECT_TRUE(log.Contains("not same chat, return"));
  EXPECT_EQ(fake.stored[BOT].size(), rows);
  // The options are dropped along with the text, so a late reply cannot put outdated choices on
  // the new opening.
  EXPECT_FALSE(player.dictChatOption.contains(BOT));
}

TEST_F(StoryFlowTest, AFailedTurnTakesTheTypingBubbleAwayAndATapSendsItAgain) {
  ShowOptions({FakeStory::Option(61, "NS", "Run")});
  flow->OnOptionTapped(Button(0));
  fake.Elapse();
  // The player's row "Run" was stored by the tap and is already in this count, so a retry that
  // stored it again would show up.
  const size_t rows = fake.stored[BOT].size();
  fake.requests[0].answer.Reject("Lost Connection");
  EXPECT_EQ(fake.list.back(), "R:Run") << "no typing bubble";
  EXPECT_EQ(fake.status, StoryFlow::TEXT_TAP);
  EXPECT_TRUE(fake.tapShown);

  fake.Tap();
  EXPECT_FALSE(fake.tapShown);
  EXPECT_EQ(fake.list.back(), "typing");
  fake.Elapse();
  ASSERT_EQ(fake.requests.size(), 2u);
  // The failed turn's option id and content are kept for the retry, so the player does not have to
  // choose again.
  EXPECT_EQ(fake.requests[1].optionId, 61);
  EXPECT_EQ(fake.requests[1].content, "Run");
  EXPECT_EQ(fake.stored[BOT].size(), rows) << "nothing new is stored";

  fake.requests[1].answer.ResolveEmpty();  // no result: the same way out
  EXPECT_TRUE(fake.tapShown);
}

TEST_F(StoryFlowTest, ALeftOrNewerRequestIsNoFailedTurn) {
  ShowOptions({FakeStory::Option(71, "NS", "Run")});
  flow->OnOptionTapped(Button(0));
  fake.Elapse();
  flow->Hide();
  // Hide cancels the request's token, and the fake passes that on to the answer. The flow must
  // tell this from a rejection, or a screen that was left would show the tap target.
  EXPECT_TRUE(fake.requests[0].answer.GetOutcome().Cancelled());
  EXPECT_FALSE(fake.tapShown);
  EXPECT_NE(fake.status, StoryFlow::TEXT_TAP);
}

struct RewardCase {
  const char* name;
  const char* type;
  bool loaded;
  // Read just when an advert is loaded; the rows without one pass 0 as a filler.
  int outcome;  // 0 skipped, 1 closed early
};

class StoryRewardTest : public StoryFlowTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(StoryRewardTest, WithoutTheRewardTheColumnComesBackAndNothingIsSent) {
  const RewardCase c = GetParam();
  ShowOptions({FakeStory::Option(81, c.type, "Pay for it")});
  fake.rewardLoaded = c.loaded;
  flow->OnOptionTapped(Button(0));
  if (c.loaded) {
    ASSERT_EQ(fake.rewarded.size(), 1u);
    // The column is hidden while the advert runs, so the check after the callback proves that it
    // was brought back.
    EXPECT_FALSE(fake.columnShown);
    (c.outcome == 0 ? fake.rewarded[0].skip : fake.rewarded[0].closedEarly)();
  }
  EXPECT_TRUE(fake.columnShown);
  fake.Elapse();
  EXPECT_TRUE(fake.requests.empty());
  // Matters for ER, where the profile belongs to a granted reward and must not open without one.
  EXPECT_EQ(fake.profileShows, 0);
}

// HS and ER are the types that go through the reward advert. SA uses an interstitial and NS shows
// no advert first, so they have no place here.
INSTANTIATE_TEST_SUITE_P(Options, StoryRewardTest,
                         ::testing::Values(RewardCase{"HSNotLoaded", "HS", false, 0}, RewardCase{"HSSkipped", "HS", true, 0},
                                           RewardCase{"HSClosedEarly", "HS", true, 1},
                                           RewardCase{"ERNotLoaded", "ER", false, 0}, RewardCase{"ERSkipped", "ER", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryFlowTest, AnHSRewardSendsTheOptionAndAnSAAdvertSendsItWhenItCloses) {
  ShowOptions({FakeStory::Option(91, "HS", "Kiss"), FakeStory::Option(92, "SA", "Hug")});
  flow->OnOptionTapped(Button(0));
  fake.rewarded.at(0).reward();
  EXPECT_EQ(fake.events, Strings{"reward_ad_hs_box@story_1"});
  EXPECT_EQ(fake.stored[BOT].back(), "R:Kiss");

  // Releases the tap lock; without this the second option's tap would be ignored.
  fake.RunDelayed("m_isSpamChecking42");
  flow->OnOptionTapped(Button(1));
  EXPECT_EQ(fake.events.back(), "count_sa_box@story_1") << "counted at once";
  // The event is counted at the tap, but the option is held back until the advert closes, so the
  // last row is still the first option's.
  EXPECT_EQ(fake.stored[BOT].back(), "R:Kiss");
  auto [close, cantShow] = fake.interstitials.at(0);
  // The two callbacks run in this order when the advert cannot be shown: the first just restores
  // the column, and the second sends the option and hides the column again.
  cantShow();
  EXPECT_TRUE(fake.columnShown) << "the column comes back first";
  close();
  EXPECT_EQ(fake.stored[BOT].back(), "R:Hug");
  EXPECT_FALSE(fake.columnShown);
}

TEST_F(StoryFlowTest, AnERRewardDrawsANewStoryShowsTheProfileAndTheNextOpeningPlaysItsIntroduction) {
  ShowOptions({FakeStory::Option(0, "ER", StoryFlow::TEXT_ALTERNATIVE)});
  fake.nextStory.id = 4;
  fake.nextStory.introduce = "A beach, {girl_name} runs.";
  const int saves = fake.saves;
  flow->OnOptionTapped(Button(0));
  fake.rewarded.at(0).reward();
  EXPECT_EQ(fake.profileShows, 1);
  ASSERT_TRUE(gf->storyGF);
  // The reward replaces the companion's story with the drawn one and starts no turn; the new story
  // waits for its next opening.
  EXPECT_EQ(gf->storyGF->id, 4);
  EXPECT_GT(fake.saves, saves);
  EXPECT_TRUE(fake.requests.empty());

  // The drawn story counts as not started, and this is what makes the next Show play its
  // introduction.
  EXPECT_EQ(gf->storyGF->lastOptionId, -1);
  flow->currentStoryGF = gf->storyGF;  // the profile hands her story over
  flow->Show();
  // Opening on stored options cleared nothing, so this single clear belongs to the new story's
  // introduction.
  EXPECT_EQ(fake.clears, 1);
  fake.Elapse();
  EXPECT_EQ(fake.list, Strings{"L:A beach, Mia runs."});
}

TEST_F(StoryFlowTest, EachChangeOfTheStoryStateAsksForASave) {
  flow->Show();
  EXPECT_EQ(fake.saves, 1) << "the badge flag";
  fake.Elapse();
  fake.Tap();
  fake.Elapse();
  // Taken once the request is out, so that just the reply's own saves are counted below.
  const int before = fake.saves;
  Answer(0, FakeStory::Reply(BOT, "Text", {FakeStory::Option(1, "NS", "Go")}));
  EXPECT_EQ(fake.saves, before + 2) << "the options and the badge flag";
}

TEST_F(StoryFlowTest, TheBadgeFlagStaysOffWhileTheStoryIsOnScreenAndGoesOnOtherwise) {
  Introduce();
  Answer(0, FakeStory::Reply(BOT, "Text", {FakeStory::Option(1, "NS", "Go")}));
  EXPECT_FALSE(player.dictNotiStory.at(BOT));
  fake.onScreen = false;
  // The flag stays off when two conditions hold together: the screen is showing and the id is that
  // of the open story. Here the first fails; with BOT + 1 below, the second does.
  flow->EnableNoti(BOT);
  EXPECT_TRUE(player.dictNotiStory.at(BOT));
  fake.onScreen = true;
  flow->EnableNoti(BOT + 1);
  EXPECT_TRUE(player.dictNotiStory.at(BOT + 1)) << "another companion's story";
}

TEST_F(StoryFlowTest, AReplyForAnotherCompanionKeepsItsOptionsAndShowsNothing) {
  Introduce();
  const Strings list = fake.list;
  // The id inside the reply decides where it belongs, not the id the request was made with.
  Answer(0, FakeStory::Reply(BOT + 1, "Elsewhere", {FakeStory::Option(1, "NS", "Go")}));
  EXPECT_EQ(player.dictChatOption.at(BOT + 1).size(), 1u);
  EXPECT_TRUE(player.dictNotiStory.at(BOT + 1));
  // Looking up a missing id creates an empty list, so this also passes when nothing was ever
  // written for that companion.
  EXPECT_TRUE(fake.stored[BOT + 1].empty());
  EXPECT_EQ(fake.list, list);
}

TEST_F(StoryFlowTest, ABubbleAddedWhileARebuildReadsThePageIsDrawnOnceAfterIt) {
  Introduce();
  // Set after Introduce, so its own page reads are answered at once and just the reply's reads are
  // held.
  fake.holdPages = true;
  Answer(0, FakeStory::Reply(BOT, "Narration", {FakeStory::Option(1, "NS", "Go")}));
  EXPECT_EQ(fake.heldPages.size(), 2u) << "the rebuild, and a newer one once the bubble was stored";
  EXPECT_EQ(fake.list.back(), "typing") << "nothing drawn before the page came";
  fake.holdPages = false;
  // Both held reads now receive the same page, which already contains the new bubble. The older
  // rebuild must give way to the newer one, or the narration would be drawn twice.
  fake.ReleasePages();
  EXPECT_EQ(fake.list, (Strings{"L:Mia waves at Mia.", "L:<i>Narration</i>"}));
}

struct ItalicCase {
  const char* name;
  const char* text;
  const char* expected;
};

class StoryItalicsTest : public ::testing::TestWithParam<ItalicCase> {};

TEST_P(StoryItalicsTest, NarrationIsItalicAndSpeechUprightInItsQuotes) {
  EXPECT_EQ(StoryFlow::GetContentBot(GetParam().text), GetParam().expected);
}

// Text starts in italics and each quote switches: an opening one closes the italics before it, a
// closing one reopens them after it. A quote at either end thus leaves an empty pair. Speech left
// open gets its missing quote and no new italics. Outer spaces are trimmed, while the space before
// "she waves" stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoryItalicsTest,
    ::testing::Values(ItalicCase{"EndsWithAQuote", R"(She smiles, "Hi.")", R"(<i>She smiles, </i>"Hi."<i></i>)"},
                      ItalicCase{"NarrationOnly", "  The rain stops.  ", "<i>The rain stops.</i>"},
                      ItalicCase{"StartsWithAQuote", R"("Hey." she waves)", R"(<i></i>"Hey."<i> she waves</i>)"},
                      ItalicCase{"UnclosedQuote", R"(She says "wait)", R"(<i>She says </i>"wait")"},
                      ItalicCase{"Empty", "", "<i></i>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chat_test
