// Story mode in the real chat screen over the real store, with the story chat faked: game-time
// waits, the tap target, the option buttons and their real-time guard, the bottom area's height,
// and leaving during a wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ScreenChat.h"
#include "chat/StoryFlow.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "chat_fixture.h"
#include "core/ScreenLayout.h"
#include "core/ScreenUI.h"
#include "engine/kernel/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenStart.h"
#include "story_fakes.h"

namespace chat_test {
namespace {

// Each test builds a start screen, a switched-off main menu and the chat screen under one root,
// then opens the chat in story mode for one companion. The story chat call is replaced by a
// recorder, so every request lands in a list with an open promise and the test decides when, or
// whether, the turn is answered. The tests then read the labels, the active nodes and the stored
// rows after moving the clock with Step and Run.
constexpr int64_t BOT = 9;
constexpr const char* CONTEXT = "ScreenChat/ChatStory/IntroducePanel/Context";
constexpr const char* TAP = "ScreenChat/ChatStory/BtnTapAnyWhere";
constexpr const char* OPTION0 = "ScreenChat/ChatStory/Options/StoryOption0";

class StoryModeTest : public ChatFixture {
public:
  // One recorded call. The answer shares its state with the promise the screen received, so
  // resolving it here answers the waiting turn.
  struct Request {
    int32_t optionId;
    std::string content;
    engine::Promise<ZEV::ChatResponse> answer;
  };

  void SetUp() override {
    ChatFixture::SetUp();
    start = ZEV::ScreenStart::Create(root);
    engine::Node* menu = ZEV::ScreenLayout::MakeScreenNode(root, "ScreenMainMenu")->GetNode();
    menu->AddComponent<ZEV::ScreenUI>();
    menu->SetActive(false);
    screen = ZEV::ScreenChat::Create(root);
    story = screen->storyMode.Get();
    // Cancelling the token cancels the promise, so a turn that is given up ends instead of staying
    // open.
    story->chatStoryOverride = [this](int64_t, int32_t, int32_t optionId, const std::string& content,
                                      engine::CancellationToken token) {
      engine::Promise<ZEV::ChatResponse> answer;
      token.OnCancel([answer] { answer.Cancel(); });
      requests.push_back({optionId, content, answer});
      return answer;
    };
    Start();
    gf = AddCompanion(BOT);
    gf->storyGF = std::make_shared<ZEV::StoryGF>();
    gf->storyGF->id = 3;
    gf->storyGF->introduce = "{girl_name} lights a candle.";
    player->curGF = gf;
  }
  void TearDown() override {
    // The time scale is global, and a failed ASSERT can leave it at 0.5, so it is put back before
    // the next test.
    engine::Time::SetTimeScale(1);
    for (auto& r : requests) r.answer.Cancel();  // no turn left waiting when the scene goes
    ChatFixture::TearDown();
  }
  void Open() {
    // The story and the mode are set before the screen is shown, so they are in place when it
    // opens.
    story->currentStoryGF = gf->storyGF;
    screen->chatMode = ZEV::ScreenChat::ChatMode::Story;
    uiGroup->ShowScreen(screen);
    Step();
  }
  std::string Line() { return engine::ui::ShownText(root, CONTEXT).value_or(""); }
  bool Active(const char* path) {
    engine::Node* node = engine::ui::FindNode(root, path);
    return node && node->ActiveInHierarchy();
  }

  ZEV::ScreenStart* start = nullptr;
  ZEV::ScreenChat* screen = nullptr;
  ZEV::StoryMode* story = nullptr;
  std::shared_ptr<ZEV::GirlFriend> gf;
  std::vector<Request> requests;
};

TEST_F(StoryModeTest, WaitsRunOnGameTimeTheTapTargetSendsAndTheButtonsCountOneTapPerHalfSecondOfRealTime) {
  StoreChat(BOT, {"from normal chat"});
  engine::Time::SetTimeScale(0.5f);
  Open();
  EXPECT_EQ(Line(), ZEV::StoryFlow::TEXT_PREPARING);
  EXPECT_TRUE(Active(TAP));
  Run(1.5f);  // 0.75 s of game time
  EXPECT_EQ(Line(), ZEV::StoryFlow::TEXT_PREPARING);
  // That makes 2.2 s of real time, 1.1 s of game time, so the wait ended between 0.75 and 1.1 s.
  Run(0.7f);
  EXPECT_EQ(Line(), ZEV::StoryFlow::TEXT_TAP);
  EXPECT_TRUE(StoredRows(BOT).size() == 1 && StoredRows(BOT)[0].message == "Mia lights a candle.")
      << "the normal chat is gone, the introduction stored";

  ASSERT_TRUE(engine::ui::Click(root, TAP));
  Step();
  EXPECT_FALSE(Active(TAP));
  // At half speed this is 1.05 s of game time, enough for the turn's own wait before its request
  // goes out.
  Run(2.1f);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].optionId, -1);
  engine::Time::SetTimeScale(1);

  requests[0].answer.Resolve(FakeStory::Reply(
      BOT, "The candle flickers.",
      {FakeStory::Option(31, "NS", "Blow it out"), FakeStory::Option(32, "NS", "Hold it up")}));
  Step();
  ASSERT_TRUE(Active(OPTION0));
  EXPECT_FALSE(Active("ScreenChat/ChatStory/IntroducePanel"));
  EXPECT_EQ(*engine::ui::ShownText(root, std::string(OPTION0) + "/Content"), "Blow it out");
  const auto* column = engine::ui::FindNode(root, "ScreenChat/ChatStory/Options")->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(screen->botChat->MinHeight(), column->Size().y) << "the list ends where the options begin";
  EXPECT_FLOAT_EQ(screen->BottomChatSize(), column->Size().y);

  ASSERT_TRUE(engine::ui::Click(root, OPTION0));
  // No frame runs between the two taps, so the second falls inside the guard. The requests grow
  // from one to two, and the new one carries 31, the first option's id.
  story->ShowOptionColumn(true);  // shown again at once: a second tap on the other answer
  ASSERT_TRUE(engine::ui::Click(root, "ScreenChat/ChatStory/Options/StoryOption1"));
  Run(1.2f);
  ASSERT_EQ(requests.size(), 2u) << "one option within half a second";
  EXPECT_EQ(requests[1].optionId, 31);
  EXPECT_FALSE(story->Flow().IsSpamChecking());
}

TEST_F(StoryModeTest, LeavingTheScreenDuringAWaitSendsNothingAndTheNextOpeningStartsAgain) {
  Open();
  // Half a second is short of the wait, so the introduction is not stored yet either.
  Run(0.5f);
  uiGroup->ShowScreen(start);
  Run(2);
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(StoredRows(BOT).empty());

  Open();
  Run(1.2f);
  EXPECT_EQ(Line(), ZEV::StoryFlow::TEXT_TAP);
  ASSERT_TRUE(engine::ui::Click(root, TAP));
  Step();
  uiGroup->ShowScreen(start);  // during the turn's wait
  Run(2);
  EXPECT_TRUE(requests.empty());
}

}  // namespace
}  // namespace chat_test
