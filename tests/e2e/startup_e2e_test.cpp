// The whole game, headless on the stepped clock, against an in-process sorrel-server: a first
// start goes loading -> terms -> creation screen with the player logged in; the next start goes
// to the start screen; with the server down the lost-connection popup shows and a retry after the
// server is up logs in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/Scene.h"
#include "companion/ScreenNewGF2.h"
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenStart.h"
#include "server/Server.h"
#include "support/E2ETest.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* RETRY = "Gates/PopupNoInternet/MainPanel/BtnRetry";

constexpr const char* START = "UI/ScreenStart";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }
// The run state picks the creation wizard or the older creation screen.
bool CreationShown() { return Shown("UI/ScreenNewGF2") || Shown("UI/ScreenNewGirlFriend"); }

class StartupE2E : public sorrel_test::E2ETest {};

}  // namespace

TEST_F(StartupE2E, FirstStartAcceptsTheTermsAndLandsOnCreationThenTheNextStartOnTheStartScreen) {
  {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, ACCEPT); }, 5)) << "terms popup";
    EXPECT_FALSE(CreationShown());
    s.Run(2);
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s.RunUntil(CreationShown, 15)) << "creation screen";
    auto player = ZEV::Pool::GetShared<ZEV::PlayerSecret>();
    EXPECT_FALSE(player->accessToken.empty());
    EXPECT_GT(player->userId, 0);
    EXPECT_FLOAT_EQ(player->GetCurrency(ZEV::PlayerSecret::CurrencyType::gold), 200.0f);
    EXPECT_EQ(server.Control().CountRequests("/api/auth/login-anonymous"), 1u);
  }
  {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown(START); }, 15)) << "start screen";
    EXPECT_FALSE(engine::ui::IsShown(nullptr, ACCEPT)) << "terms are accepted once";
    EXPECT_FALSE(CreationShown());
  }
}

TEST_F(StartupE2E, ServerDownShowsLostConnectionOnceAndARetryLogsInWhenItIsBack) {
  std::string url = server.BaseUrl();
  int port = server.Port();
  server.Stop();
  sorrel_test::GameSession s(url);
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, RETRY); }, 8)) << "lost-connection popup";
  EXPECT_TRUE(ZEV::Pool::Get<ZEV::Game>()->accessToken.empty());

  sorrel::server::Server again;
  ASSERT_EQ(again.Start(port), port);
  ASSERT_TRUE(engine::ui::Click(nullptr, RETRY));
  ASSERT_TRUE(s.RunUntil([] { return !ZEV::Pool::Get<ZEV::Game>()->accessToken.empty(); }, 10)) << "login after retry";
  s.Run(1);
  EXPECT_FALSE(engine::ui::IsShown(nullptr, RETRY));
  again.Stop();
}
