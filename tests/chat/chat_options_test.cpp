// A reply's option lines and the two option boxes of normal chat (SA after an interstitial, HS
// after a full rewarded advert), and the interstitial every few player messages while chat is
// paid in energy.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chat/StoryOption.h"
#include "chat_flow_fixture.h"
#include "engine/ui/Text.h"
#include "services/TrackingEvent/CountSABox.h"
#include "services/TrackingEvent/RewardAdHSBox.h"
#include "services/TrackingEvent/WatchFullAds.h"

namespace chat_test {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;  // type, content

// Parses as for the last reply. Options left unset and an empty list both come back empty, so the
// difference between them is checked separately below.
Options Parse(const std::string& raw, std::string& message) {
  std::optional<std::vector<ZEV::ChatStoryOption>> options;
  ZEV::ScreenChat::ProcessContent(raw, message, options, true);
  Options out;
  if (options)
    for (const auto& o : *options) out.emplace_back(o.type, o.content);
  return out;
}

// Text and options follow separate rules. The text is cut at the first line break followed by a
// dash, so a reply that opens with an option line still shows it, and a dash line without a colon
// ends the text too. An option needs its dash at the very start of a line and is split at its
// first colon.
TEST(ChatReplyOptions, DisplayTextAndOptionsOfAReply) {
  struct Case {
    const char* raw;
    const char* message;
    Options options;
  } cases[] = {
      {"Hi there!\n-SA: Tell me more\n-HS: Show me your room", "Hi there!",
       {{"SA", "Tell me more"}, {"HS", "Show me your room"}}},
      {"-SA: Hello\nHow are you?", "-SA: Hello\nHow are you?", {{"SA", "Hello"}}},
      {"\n-SA: Hello", "", {{"SA", "Hello"}}},
      {"Well\n-HS: Look: here", "Well", {{"HS", "Look: here"}}},             // the content keeps its colon
      {"Sure\n-SA: a well-known place", "Sure", {{"SA", "a well-known place"}}},  // and its dashes
      {"Hi\n -SA: x", "Hi\n -SA: x", {}},                                     // indented: text, no option
      {"Pick\n-SA: one\n-SA: two", "Pick", {{"SA", "one"}, {"SA", "two"}}},
      {"Go\n-NS: next\n-ER: end", "Go", {{"NS", "next"}, {"ER", "end"}}},
      {"\n\nA\n\nB\n\n", "A\n\nB", {}},  // inner empty lines stay, outer ones go
      {"Hm\n-no colon here\n-SA: still parsed", "Hm", {{"SA", "still parsed"}}},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(Parse(c.raw, message), c.options) << c.raw;
    EXPECT_EQ(message, c.message) << c.raw;
  }
  std::string message;
  std::optional<std::vector<ZEV::ChatStoryOption>> options;
  // With the last argument false the options stay unset, not merely empty.
  ZEV::ScreenChat::ProcessContent("Hi\n-SA: x", message, options, false);
  EXPECT_FALSE(options) << "only the last reply offers options";
}

// Replaces the advert ports with scripted ones. The two option adverts keep their callback until
// the test calls it, while the timed one answers at once from a queue.
class ChatOptionsTest : public ChatFlowFixture {
public:
  void SetUp() override {
    ChatFlowFixture::SetUp();
    game->chatSuggestionVer = 1;
    screen->ports.showFullAds = [this](std::function<void()> close) {
      ++interstitials;
      pendingClose = std::move(close);
    };
    screen->ports.showRewardAds = [this](std::function<void()> close) {
      ++rewarded;
      pendingReward = std::move(close);
    };
    screen->ports.showFullAdsWithTime = [this](float time) {
      asked.push_back(time);
      // Answers are used up in order; when none are left, the advert counts as refused.
      const bool shown = answers.empty() ? false : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return shown;
    };
  }
  void Offer(std::vector<ZEV::ChatStoryOption> options) { screen->SetOptions(BOT, options, "Mia"); }
  static ZEV::ChatStoryOption Option(std::string type, std::string content) {
    ZEV::ChatStoryOption o;
    o.type = std::move(type);
    o.content = std::move(content);
    return o;
  }

  int interstitials = 0, rewarded = 0;
  std::function<void()> pendingClose, pendingReward;
  std::vector<float> asked;
  std::vector<bool> answers;
};

// NS and ER have no box, and of two SA options the later one wins. The placeholder {girl_name} is
// filled with the name passed along, here Mia.
TEST_F(ChatOptionsTest, TheBoxesShowSAAndHSOnlyAndANewerOptionReplacesItsBoxText) {
  Open();
  Offer({Option("NS", "skip me"), Option("ER", "end"), Option("SA", "first"), Option("SA", "Visit {girl_name}")});
  EXPECT_TRUE(screen->m_IsShowSA);
  EXPECT_FALSE(screen->m_IsShowHS);
  EXPECT_TRUE(screen->SA_Option->GetNode()->ActiveSelf());
  EXPECT_FALSE(screen->HS_Option->GetNode()->ActiveSelf());
  EXPECT_EQ(screen->SA_Option->m_Content->GetText(), "Visit Mia");
  screen->SetOptions(OTHER, std::vector<ZEV::ChatStoryOption>{Option("HS", "not hers")}, "Zoe");
  EXPECT_FALSE(screen->m_IsShowHS) << "another companion's options are not shown";
}

TEST_F(ChatOptionsTest, SASendsAfterTheInterstitialClosesAlsoWhenItFailed) {
  Open();
  Offer({Option("SA", "a well-known place")});
  ASSERT_TRUE(engine::ui::Click(root, "UI/ScreenChat/ChatSuggestion/SA_Option"));
  Run(0.1f);
  EXPECT_EQ(interstitials, 1);
  // The box is already hidden by the tap, before the advert has closed.
  EXPECT_FALSE(screen->m_IsShowSA);
  EXPECT_TRUE(backend.calls.empty()) << "nothing before the advert closes";
  pendingClose();  // closed, failed or switched off: the same close
  Run(0.2f);
  ASSERT_EQ(backend.calls.size(), 1u);
  EXPECT_EQ(backend.calls[0].text, "a well-known place");
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::CountSABox().Name()), 1u);
  EXPECT_EQ(BubbleTexts(), std::vector<std::string>{"a well-known place"});
}

TEST_F(ChatOptionsTest, HSSendsOnlyAfterAFullRewardedView) {
  Open();
  Offer({Option("HS", "Show me your room")});
  ASSERT_TRUE(engine::ui::Click(root, "UI/ScreenChat/ChatSuggestion/HS_Option"));
  Run(0.1f);
  EXPECT_EQ(rewarded, 1);
  // One second passes without the callback, which stands for a view that was not completed.
  Run(1);
  EXPECT_TRUE(backend.calls.empty()) << "a skipped or unfinished advert sends nothing";
  pendingReward();
  Run(0.2f);
  ASSERT_EQ(backend.calls.size(), 1u);
  EXPECT_EQ(backend.calls[0].text, "Show me your room");
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::RewardAdHSBox().Name()), 1u);
}

TEST_F(ChatOptionsTest, SendingHidesTheBoxesAndAReplyOffersItsOptions) {
  Open();
  Offer({Option("SA", "old")});
  Send("what now?");
  EXPECT_FALSE(screen->SA_Option->GetNode()->ActiveSelf());
  backend.Reply(0, "Let's see.\n-SA: the beach\n-HS: Look: here");
  // The bubble and the boxes are looked for 318 frames after the answer, not at once.
  Run(5.3f);
  EXPECT_TRUE(screen->SA_Option->GetNode()->ActiveSelf());
  EXPECT_TRUE(screen->HS_Option->GetNode()->ActiveSelf());
  EXPECT_EQ(screen->HS_Option->data.content, "Look: here");
  // The bubble shows the text without its option lines.
  EXPECT_EQ(BubbleTexts().back(), "Let's see.");
}

// The interstitial cadence: counts always, asks only while chat costs energy.
TEST_F(ChatOptionsTest, GoldChatCountsButAsksForNoInterstitial) {
  // Ten messages cover two points, the fifth and the tenth, at which chat paid in energy would
  // ask.
  for (int i = 0; i < 10; ++i) screen->CheckShowFullAdsChat();
  EXPECT_EQ(player->countChat, 10);
  EXPECT_EQ(player->countChatMessages, 10);
  EXPECT_TRUE(asked.empty());
}

// A refusal is not made up for at the next message: after the refused fifth, message 6 does not
// ask. Of the three requests two are shown, and just those raise the event.
TEST_F(ChatOptionsTest, NormalModeAsksEveryFifthMessageAndARefusedFifthWaitsForTheTenth) {
  PayInEnergy();
  game->timeDelayFullAds = 30;
  answers = {false, true, true};
  std::vector<int> askedAt;
  for (int i = 1; i <= 15; ++i) {
    const size_t before = asked.size();
    screen->CheckShowFullAdsChat();
    // A longer list after the call means that this very message asked for an advert.
    if (asked.size() > before) askedAt.push_back(i);
  }
  EXPECT_EQ(askedAt, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(asked, (std::vector<float>{30, 30, 30}));
  EXPECT_EQ(player->countChatMessagesSpam, -1);
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::WatchFullAds("chat").Name()), 2u);
}

// The minimum is tried at each message from the second on until an advert is shown, and the fifth
// message also brings the five-message rule.
TEST_F(ChatOptionsTest, DelayedModeTriesTheMinimumThenTheFiveMessageRule) {
  PayInEnergy();
  game->isDelayInterChat = true;
  game->delayChatMinMessages = 2;
  // The two times differ so that the recorded value tells which rule asked: 30 for the minimum, 60
  // for the five-message rule.
  game->timeDelayFullAdsChat = 30;
  game->timeDelayFullAds = 60;
  answers = {false, false, false, false, false, true};
  std::vector<std::pair<int, float>> seen;
  for (int i = 1; i <= 7; ++i) {
    const size_t before = asked.size();
    screen->CheckShowFullAdsChat();
    // One message can ask twice, as the fifth does, so every new request is recorded.
    for (size_t k = before; k < asked.size(); ++k) seen.emplace_back(i, asked[k]);
  }
  // 2, 3, 4 try the minimum; 5 tries it and then the five-message rule; 6 the minimum, shown.
  EXPECT_EQ(seen, (std::vector<std::pair<int, float>>{{2, 30}, {3, 30}, {4, 30}, {5, 30}, {5, 60}, {6, 30}}));
  // The advert shown at message 6 sets the count to 0; message 7 makes it 1, still under the
  // minimum of 2, so nothing is asked.
  EXPECT_EQ(player->countChatMessages, 1) << "reset when shown at 6, then message 7";
  EXPECT_EQ(CountEvents(ZEV::TrackingEvent::WatchFullAds("chat").Name()), 1u);
}

}  // namespace
}  // namespace chat_test
