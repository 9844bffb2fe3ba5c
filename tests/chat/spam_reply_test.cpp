// The chat screen's spam reply: a line of the run state's set answers as the companion; without a
// set for the version nothing is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chat/ScreenChat.h"
#include "chat_fixture.h"
#include "core/ScreenLayout.h"
#include "core/ScreenUI.h"
#include "core/SpamHindrance.h"
#include "engine/kernel/Node.h"
#include "engine/ui/RectTransform.h"
#include "home/ScreenStart.h"
#include "support/LogCapture.h"

namespace chat_test {
namespace {

constexpr int64_t BOT = 11;

class SpamReplyTest : public ChatFixture {
public:
  // The chat screen is built before Start, and the companion and her history are in place before
  // ShowScreen, so the screen opens on a conversation that already exists.
  void SetUp() override {
    ChatFixture::SetUp();
    ZEV::ScreenStart::Create(root);
    engine::Node* menu = ZEV::ScreenLayout::MakeScreenNode(root, "ScreenMainMenu")->GetNode();
    menu->AddComponent<ZEV::ScreenUI>();
    menu->SetActive(false);
    screen = ZEV::ScreenChat::Create(root);
    Start();
    player->curGF = AddCompanion(BOT);
    // These two rows are the baseline of both tests: three rows mean one reply was stored, two
    // mean nothing was sent.
    StoreChat(BOT, {"hello", "> hi"});
    uiGroup->ShowScreen(screen);
    Run(0.5f);
  }
  ZEV::ScreenChat* screen = nullptr;
};

TEST_F(SpamReplyTest, ALineOfTheRunStatesSetAnswersAsTheCompanion) {
  // The version is the key into listSpamHindrances: 1 has a set in the config, 9 in the next test
  // has none.
  game->spamHindranceVersion = 1;
  const auto& lines = config->listSpamHindrances.at(1)->listMsgs;
  screen->SendSpamHindrance();
  Run(1);
  const auto rows = StoredRows(BOT);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows.back().isUser);
  // Which line gets picked is left open, so the test checks membership in the set instead of one
  // fixed text.
  EXPECT_NE(std::find(lines.begin(), lines.end(), rows.back().message), lines.end()) << rows.back().message;
  EXPECT_EQ(screen->chatUI->GetLastChatItem()->text, rows.back().message);
}

TEST_F(SpamReplyTest, WithoutASetForTheVersionNothingIsSent) {
  game->spamHindranceVersion = 9;
  // The capture must exist before the call, or the logged line would be missed.
  sorrel_test::LogCapture log;
  screen->SendSpamHindrance();
  Run(1);
  EXPECT_EQ(StoredRows(BOT).size(), 2u);
  EXPECT_TRUE(log.Contains("no spam-reply set"));
  EXPECT_EQ(screen->m_DictBotReplyID[BOT], 0);
}

}  // namespace
}  // namespace chat_test
