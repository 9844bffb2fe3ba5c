// The run state: defaults, the chat currency and eCPM rules in single precision, the timers and
// the rebuild of an A/B application.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/Pool.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Clock.h"

namespace {

using C = ZEV::PlayerSecret::CurrencyType;
using ZEV::Game;

// The clock source is global, so TearDown takes the manual clock out again before another test
// reads the time.
class RunState : public ::testing::Test {
protected:
  void SetUp() override { ZEV::Pool::ClearAll(); }
  void TearDown() override {
    ZEV::Pool::ClearAll();
    engine::Clock::SetSource(nullptr);
  }
};

TEST_F(RunState, Defaults) {
  // Pool was just emptied, so Get() creates the object here and the test sees untouched defaults.
  auto* g = ZEV::Pool::Get<Game>();
  EXPECT_TRUE(g->isHaveChat);
  EXPECT_FLOAT_EQ(g->seaArtEcpm, 10);
  EXPECT_EQ(g->maxChatLoaded, 10);
  EXPECT_EQ(g->tempPersona, -1);
  ASSERT_TRUE(g->EmptyGF);
  EXPECT_EQ(g->EmptyGF->id, -1);
  EXPECT_EQ(g->EmptyGF->style, "");
  EXPECT_EQ(g->timeWaitSpamHindrance, 15);
  EXPECT_EQ(g->maxReloadImage, 3);
  EXPECT_EQ(g->timeStartLevel, engine::DateTime::MinValue());
}

// Revenue times 1000 is compared with wakeupECPMMin, and reaching it is enough. With gold 4 and a
// minimum of 4, 0.004 gives 4 and costs energy, while 0.0039 gives 3.9 and costs gold. If
// isChatGoldBefore is set, the cost stays gold even at a revenue of 1.
TEST_F(RunState, ChatCostCurrency) {
  struct Case {
    float gold;
    bool goldBefore;
    float wakeup;
    float revenue;
    C expected;
  };
  for (auto c : {Case{5, false, 4, 0, C::gold}, Case{4, false, 4, 0.004f, C::energy}, Case{4, false, 4, 0.0039f, C::gold},
                 Case{0, false, 4, 0, C::gold}, Case{0, true, 4, 1, C::gold}, Case{4.9f, false, 10, 0.01f, C::energy}}) {
    // A new player and run state per case, so that nothing set for one row of the table affects
    // the next.
    ZEV::Pool::ClearAll();
    auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    player->SetCurrency(C::gold, c.gold);
    player->isChatGoldBefore = c.goldBefore;
    player->wakeupECPMMin = c.wakeup;
    auto* g = ZEV::Pool::Get<Game>();
    // Makes lastRevInterCheat count as the last revenue, which lets the table set it directly.
    g->isRevInterCheat = true;
    g->lastRevInterCheat = c.revenue;
    EXPECT_EQ(g->chatCostType(), c.expected) << c.gold << " " << c.revenue;
  }
}

TEST_F(RunState, SeaArtByEcpmInSinglePrecision) {
  auto* g = ZEV::Pool::Get<Game>();
  g->isRevInterCheat = true;
  // The float nearest 0.01 is slightly below it. Multiplied in float, the result rounds to exactly
  // 10; in double it would be about 9.9999998 and fall below the limit. Widening the arithmetic
  // would therefore flip the second expectation.
  g->lastRevInterCheat = 0.01f;
  EXPECT_FALSE(g->IsUseSeaartByECPM());  // switched off
  g->isSeaArtByEcpm = true;
  EXPECT_FALSE(g->IsUseSeaartByECPM());  // 0.01 x 1000 is 10 in floats: not below 10
  g->lastRevInterCheat = 0.0099f;
  // 0.0099 times 1000 is 9.9, which is below the default seaArtEcpm of 10.
  EXPECT_TRUE(g->IsUseSeaartByECPM());
  g->lastRevInterCheat = 0;
  EXPECT_TRUE(g->IsUseSeaartByECPM());
  EXPECT_FLOAT_EQ(g->LastRevInter(), 0);
}

TEST_F(RunState, LoginRewardSlotAndVersions) {
  auto* g = ZEV::Pool::Get<Game>();
  // A token made of spaces, tabs or line breaks counts as no login, just like an empty one.
  for (auto [token, ok] : std::vector<std::pair<const char*, bool>>{{"", false}, {"   ", false}, {"\t\n", false}, {"t", true}}) {
    g->accessToken = token;
    EXPECT_EQ(g->IsLoginSuccess(), ok);
  }
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  g->isHaveRewardNewSlot = true;
  player->listGirlFriend.push_back(std::make_shared<ZEV::GirlFriend>());
  // One companion is too few for the reward; it shows with the second. Once the player record says
  // it was shown, it stays hidden although the other conditions still hold.
  EXPECT_FALSE(g->IsShowRewardNewSlot());
  player->listGirlFriend.push_back(std::make_shared<ZEV::GirlFriend>());
  EXPECT_TRUE(g->IsShowRewardNewSlot());
  player->isShowRewardNewSlot = true;
  EXPECT_FALSE(g->IsShowRewardNewSlot());
  EXPECT_FALSE(g->IsHaveStoryMode());
  g->storyModeVer = 2;
  EXPECT_TRUE(g->IsHaveStoryMode());
  EXPECT_FLOAT_EQ(g->WakeupECPMMin(), 4);
}

TEST_F(RunState, TimersAndFinishLevel) {
  auto clock = std::make_shared<engine::ManualClockSource>(engine::TimePoint{} + std::chrono::hours(24 * 365 * 54));
  engine::Clock::SetSource(clock);
  Game g;
  EXPECT_EQ(g.TimeFinishLevel(), 0);  // the end is never set
  g.SetTimeStartLevel();
  // A start without an end still gives 0, so the caller does not get a time span measured against
  // an unset end.
  EXPECT_EQ(g.TimeFinishLevel(), 0);
  clock->Advance(std::chrono::seconds(42));
  g.SetTimeEndLevel();
  EXPECT_EQ(g.TimeFinishLevel(), 42);
  g.TimeChatStart();
  clock->Advance(std::chrono::seconds(3));
  EXPECT_EQ(g.TimeChatGetAndReset(), 3);
  clock->Advance(std::chrono::seconds(2));
  // The second reading is 3 + 2 = 5 seconds: it still counts from TimeChatStart(), so the first
  // reading did not move the start.
  EXPECT_EQ(g.TimeChatGetAndReset(), 5);
}

// Rebuild() starts from defaults and takes over the send guard per companion. The token and
// persona of the old object are dropped, and a null old object gives an empty guard.
TEST_F(RunState, RebuildCarriesTheChatGuardOnly) {
  Game old;
  old.dictBlockSendChatServer[12] = true;
  old.accessToken = "token";
  old.tempPersona = 4;
  auto fresh = Game::Rebuild(&old);
  EXPECT_TRUE(fresh->dictBlockSendChatServer.at(12));
  EXPECT_EQ(fresh->accessToken, "");
  EXPECT_EQ(fresh->tempPersona, -1);
  EXPECT_TRUE(Game::Rebuild(nullptr)->dictBlockSendChatServer.empty());
}

TEST_F(RunState, FieldTableListsPublicFieldsInOrder) {
  const auto& members = Game::JsonTable().Members();
  ASSERT_FALSE(members.empty());
  // The first and last names pin the order of the table, so a field added at either end needs this
  // test changed as well. timeStartChat must stay out of the table.
  EXPECT_EQ(members.front().name, "isDebugReset");
  EXPECT_EQ(members.back().name, "maxChatLoaded");
  EXPECT_EQ(Game::JsonTable().FindName("timeStartChat"), nullptr);
  EXPECT_EQ(Game::JsonTable().FindName("seaArtEcpm")->kind, engine::JsonFieldKind::Float);
}

}  // namespace
