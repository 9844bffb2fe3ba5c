// The real scene against an in-process server, for what only the assembled game shows: a run holds
// its data folder, the screen group gets the canvas scaler and the event system, and the access
// token from the login never reaches a log line or the support log.
#include <gtest/gtest.h>

#include "core/Pool.h"
#include "core/SaveLog.h"
#include "core/UIGroup.h"
#include "data/PlayerSecret.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "support/E2ETest.h"
#include "support/GameSession.h"

namespace {

class DataSafetyE2E : public sorrel_test::E2ETest {
protected:
  void TearDown() override {
    engine::Log::ClearSecrets();
    E2ETest::TearDown();
  }
};

TEST_F(DataSafetyE2E, ARunHoldsItsFolderWiresTheScreenGroupAndNeverLogsItsToken) {
  {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_EQ(s.claim.state, engine::DataFolder::ClaimState::Claimed);
    EXPECT_EQ(engine::DataFolder::ClaimFolder(engine::Paths::DataDir()).state, engine::DataFolder::ClaimState::Busy)
        << "a second game on the folder is refused while this one runs";

    auto* group = ZEV::Pool::Get<ZEV::UIGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->canvasScaler.Get(), nullptr);
    EXPECT_EQ(group->eventSystem, &s.ui.Events());

    auto player = ZEV::Pool::GetShared<ZEV::PlayerSecret>();
    ASSERT_TRUE(s.RunUntil([&] { return !player->accessToken.empty(); }, 15)) << "logged in";
    engine::Log::Warning("retrying with " + player->accessToken);  // a careless line
    s.Run(0.5f);
    for (const auto& line : ZEV::SaveLog::GetLog())
      EXPECT_EQ(line.condition.find(player->accessToken), std::string::npos) << line.condition;
    EXPECT_EQ(engine::Log::Masked("x " + player->accessToken), "x " + engine::Log::SECRET_MASK);
  }
  EXPECT_EQ(engine::DataFolder::ClaimFolder(engine::Paths::DataDir()).state, engine::DataFolder::ClaimState::Claimed)
      << "released when the game ended";
}

}  // namespace
