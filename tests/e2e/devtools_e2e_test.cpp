// The developer panel in the whole game, headless, against an in-process sorrel-server: eight
// taps in the bottom-left corner bring the access-code prompt, today's code opens the list with
// the entries the game registered, the panel shows on the picture, and "Close" gives the game's
// UI its input back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/CheatCode.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "data/PlayerSecret.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/media/Texture.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTest.h"
#include "services/ABTestControllerBase.h"
#include "support/DevBuild.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"

namespace {

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
using State = ZEV::CheatCode::ShowCheatCodeState;

class DevToolsE2E : public sorrel_test::E2ETest {};

void Tap(sorrel_test::GameSession& s, float x, float y) {
  // The press and the release each get a frame of their own, so the game and the panel see the
  // button held before it is let go.
  s.ui.Events().PointerDown(x, y);
  s.Step();
  s.ui.Events().PointerUp(x, y);
  s.Step();
}

void Press(sorrel_test::GameSession& s, const std::string& label) {
  // The place is looked up by label at the time of the press, so the widget must already be on the
  // panel: an entry in the long list has to be searched for first. A rectangle at x 100 with width
  // 40 is tapped at x 120.
  auto rect = s.overlay.WidgetRect(label);
  ASSERT_TRUE(rect) << label;
  Tap(s, rect->x + rect->width / 2, rect->y + rect->height / 2);
}

// Accepts the terms, then opens the panel's list with today's code.
void OpenPanel(sorrel_test::GameSession& s) {
  // A failed ASSERT in here only leaves this helper, and the test that called it carries on.
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, ACCEPT); }, 5)) << "terms popup";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  s.Run(2);
  // The point lies in the bottom-left corner, and all eight taps are needed to bring up the code
  // prompt.
  for (int i = 0; i < 8; ++i) Tap(s, 20, 940);
  Press(s, "code");
  s.ui.Events().TextInput(ZEV::CheatCode::TodayCode());
  s.Step();
  s.Step();
  ASSERT_EQ(_ZEVModules::ModuleController::cheatCode.Get()->showCheatCodeState(), State::ShowCheatCode);
}

}  // namespace

TEST_F(DevToolsE2E, ResetPlayerDataQuitsAndTheNextRunIsANewUser) {
  SORREL_DEV_BUILD_ONLY();
  {
    // The inner block ends the first game before the second starts. Both use the same data folder,
    // and a running game holds its folder.
    sorrel_test::GameSession s(server.BaseUrl());
    OpenPanel(s);
    auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    ASSERT_TRUE(player);
    // An amount unlike the 200 of a new user, so the check at the end can tell a fresh balance
    // from one that survived the reset.
    player->SetCurrency(ZEV::PlayerSecret::CurrencyType::gold, 37);
    // Makes sure the database is there beforehand, so that its absence after the reset proves a
    // deletion.
    ASSERT_TRUE(std::filesystem::exists(dir.Path() / "game.bin"));
    // Found by the search: the list is longer than the screen.
    Press(s, "Search");
    // Typed in lower case although the entry is mostly in capitals: the search ignores case.
    s.ui.Events().TextInput("reset player data!");
    s.Step();
    s.Step();
    ASSERT_TRUE(s.overlay.WidgetRect("RESET Player Data!!!!!"));
    Press(s, "RESET Player Data!!!!!");
    // The entry only asks the application to quit. The session itself lives on until the end of
    // this block.
    EXPECT_TRUE(s.app.QuitRequested());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game.bin")) << "the local database goes with the data";
  }
  sorrel_test::GameSession s(server.BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, ACCEPT); }, 5)) << "the terms again: a fresh install";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  s.Run(2);
  // One login from each of the two runs, since the server outlives both sessions.
  EXPECT_EQ(server.Control().CountRequests("/api/auth/login-anonymous"), 2u) << "a new anonymous user";
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  ASSERT_TRUE(player);
  EXPECT_FLOAT_EQ(player->GetCurrency(ZEV::PlayerSecret::CurrencyType::gold), 200.0f);
}

TEST_F(DevToolsE2E, CornerTapsAndTodaysCodeOpenThePanelOverTheGame) {
  SORREL_DEV_BUILD_ONLY();
  sorrel_test::GameSession s(server.BaseUrl());
  auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
  ASSERT_TRUE(renderer);
  // The panel draws through this renderer, which the session does not own, so it has to be
  // detached again before the test ends.
  s.overlay.SetRenderer(renderer.get());
  ASSERT_TRUE(s.RunUntil([] { return engine::ui::IsShown(nullptr, ACCEPT); }, 5)) << "terms popup";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  s.Run(2);
  ZEV::CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get();
  ASSERT_NE(cheat, nullptr);

  // A set of flags in which both bottom corners are allowed; the taps below use the left one.
  EXPECT_EQ(cheat->positionActivate, ZEV::CheatCode::BotLeft | ZEV::CheatCode::BotRight);
  for (int i = 0; i < 8; ++i) Tap(s, 20, 940);
  ASSERT_EQ(cheat->showCheatCodeState(), State::ShowPasswordInput);
  std::ifstream analytics(dir.Path() / "analytics" / engine::DesktopAnalyticsSdk::FILE_NAME);
  const std::string lines((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
  EXPECT_NE(lines.find("open_cheat"), std::string::npos) << "the prompt is reported";
  // The game's own UI takes no input while the prompt or the list is open. The presses below still
  // reach the panel through the same event object.
  EXPECT_FALSE(s.ui.Events().Enabled());
  Press(s, "code");
  s.ui.Events().TextInput(ZEV::CheatCode::TodayCode());
  s.Step();
  s.Step();
  ASSERT_EQ(cheat->showCheatCodeState(), State::ShowCheatCode);
  EXPECT_TRUE(s.overlay.WidgetRect(ZEV::ABTestControllerBase::CHEAT_AB_VERSION)) << "the A/B entries are listed";
  EXPECT_TRUE(s.overlay.WidgetRect("Toggle Game Params")) << "the run state's editor is offered on opening";

  // "Set Level", found by the search: the field shows the level; its text replaced by 5 sets it.
  Press(s, "Search");
  s.ui.Events().TextInput("set level");
  s.Step();
  s.Step();
  // The input field and the button have separate labels: "Set Level/0" is the field, and "Set
  // Level" below applies its text.
  Press(s, "Set Level/0");
  // Eight deletions empty the field of any level up to eight characters long. Leftover digits
  // would join the 5, so that an old 1 would give 15.
  for (int i = 0; i < 8; ++i) s.ui.Events().Key(engine::ui::Key::Backspace);
  s.Run(0.2f);
  s.ui.Events().TextInput("5");
  s.Step();
  Press(s, "Set Level");
  EXPECT_EQ(ZEV::Pool::Get<ZEV::PlayerSecret>()->level, 5);

  const auto path = dir.Path() / "panel.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
  // The picture lies in the test's own data folder; naming a path in this variable keeps a copy
  // elsewhere, replacing an older one.
  if (const char* keep = getenv("SORREL_E2E_PANEL_SHOT"))
    std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
  auto shot = engine::media::Texture::Load(path.string());
  ASSERT_TRUE(shot);
  EXPECT_GT(sorrel_test::DistinctColours(*shot, 16), 8u) << "the panel is drawn, not blank";

  Press(s, "Close");
  EXPECT_EQ(cheat->showCheatCodeState(), State::Hide);
  EXPECT_TRUE(s.ui.Events().Enabled());
  // The renderer was created after the session and so is destroyed before it. Detaching it here
  // keeps the overlay from holding a pointer to a renderer that is gone.
  s.overlay.SetRenderer(nullptr);
}
