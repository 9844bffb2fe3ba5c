// What a new player meets, through the whole game against an in-process sorrel-server: a run
// with no --server talks to the local backend named in its settings and to no outside host; a
// damaged local history is set aside with a toast and start-up goes on; an idle window draws
// nothing; the README's script runs as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "core/Controllers.h"
#include "core/Pool.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "data/Game.h"
#include "data/SqliteHelper.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "server/Server.h"
#include "services/ServicesController.h"
#include "support/ChildProcess.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* LOADING = "Loading/LoadingView";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }
bool LoggedIn() { return !ZEV::Pool::Get<ZEV::Game>()->accessToken.empty(); }

class FrontDoor : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::SetEcho(getenv("SORREL_E2E_LOG") != nullptr);
    ASSERT_GT(server.Start(0), 0);
  }
  void TearDown() override {
    server.Stop();
    engine::Log::SetEcho(true);
  }
  // Accepts the terms and waits for the login and the end of the loading screen.
  static void AcceptAndLoad(sorrel_test::GameSession& s) {
    ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s.RunUntil([] { return LoggedIn() && !Shown(LOADING); }, 15)) << "logged in, loading done";
  }

  sorrel_test::TempDataDir dir{"front"};
  sorrel::server::Server server;
};

TEST_F(FrontDoor, APlainRunLogsInToTheLocalBackendAndContactsNoOutsideHost) {
  // Tests never bind port 3000: the settings file points LOCAL at the in-process server.
  ASSERT_TRUE(engine::Files::WriteAtomic((dir.Path() / "settings.json").string(),
                                         R"({"servers": {"LOCAL": ")" + server.BaseUrl() + R"("}})"));
  sorrel_test::GameSession s("");
  AcceptAndLoad(s);
  s.Run(1);
  EXPECT_EQ(server.Control().CountRequests("/api/auth/login-anonymous"), 1u);
  EXPECT_GE(server.Control().CountRequests("/generate_204"), 1u) << "the probe follows the local backend";
  EXPECT_EQ(::Controllers::Get<ZEV::ServicesController>()->serviceHost, server.BaseUrl()) << "and server time";
  ASSERT_FALSE(s.http.ContactedHosts().empty());
  for (const std::string& host : s.http.ContactedHosts())
    EXPECT_TRUE(engine::Url::IsLoopbackHost(host)) << "contacted " << host;
}

TEST_F(FrontDoor, WithNoBackendTheLogSaysWhereItLookedAndHowToStartOne) {
  const std::string url = server.BaseUrl();
  server.Stop();
  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&errors](const std::string& message, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Error) errors.push_back(message);
  });
  {
    sorrel_test::GameSession s(url);
    EXPECT_TRUE(s.RunUntil([] { return Shown("Gates/PopupNoInternet"); }, 8)) << "lost-connection popup";
    s.Run(1);
  }
  engine::Log::Unsubscribe(id);
  const std::string hint = "Nothing answers at " + url + "; the local backend starts with scripts/run (or build/sorrel-server";
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.starts_with(hint); }), 1)
      << ::testing::PrintToString(errors);
}

TEST_F(FrontDoor, ADamagedLocalHistoryIsSetAsideWithAToastAndStartUpGoesOn) {
  const std::string garbage(6000, '\x7f');
  ASSERT_TRUE(engine::Files::WriteAtomic(ZEV::SqliteHelper::DatabasePath().string(), garbage));
  sorrel_test::GameSession s(server.BaseUrl());
  bool toastShown = false;
  auto toastUp = [&toastShown] {
    auto* toasts = ZEV::Pool::Get<ZEV::ToastGroup>();
    ZEV::ToastNotify* toast = toasts ? toasts->Notify() : nullptr;
    if (toast && toast->gameObject()->ActiveInHierarchy() && toast->TxtContent() &&
        toast->TxtContent()->GetText() == ZEV::SqliteHelper::DAMAGED_TEXT)
      toastShown = true;
    return toastShown && Shown(ACCEPT);
  };
  ASSERT_TRUE(s.RunUntil(toastUp, 8)) << "the toast and the terms popup";
  AcceptAndLoad(s);

  int backups = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    if (!entry.path().filename().string().starts_with("game.bin.corrupt.")) continue;
    ++backups;
    EXPECT_EQ(engine::Files::ReadAll(entry.path().string()).value_or(""), garbage);
  }
  EXPECT_EQ(backups, 1);
}

TEST_F(FrontDoor, AnIdleWindowDrawsNothingOnTheLoadingScreenOrAPlaceholderScreen) {
  sorrel_test::GameSession s(server.BaseUrl());
  auto window = engine::SdlRenderer::CreateOffscreen(s.app, 270, 480);
  ASSERT_TRUE(window);
  window->SetSkipsUnchangedFrames(true);
  // The loading bar fills until the adverts are loaded (about two seconds of stepped time);
  // then the loading screen waits on the terms.
  ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5));
  s.Run(12);
  uint64_t before = window->FramesDrawn();
  EXPECT_GT(before, 60u) << "the filling bar is drawn as it moves";
  s.Run(3);
  EXPECT_EQ(window->FramesDrawn(), before) << "terms popup over the loading screen";

  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  ASSERT_TRUE(s.RunUntil([] { return LoggedIn() && !Shown(LOADING); }, 15));
  s.Run(3);  // screen transitions settle
  before = window->FramesDrawn();
  s.Run(3);
  EXPECT_EQ(window->FramesDrawn(), before) << "the screen after start-up";
}

// The real executable, as a window run (the dummy driver asked for), against the in-process
// server named in its settings file: a healthy start prints nothing; --log-level info shows the
// backend it chose.
TEST_F(FrontDoor, AHealthyWindowedStartPrintsNothing) {
  ASSERT_TRUE(engine::Files::WriteAtomic((dir.Path() / "settings.json").string(),
                                         R"({"servers": {"LOCAL": ")" + server.BaseUrl() + R"("}})"));
  const std::string sorrel = sorrel_test::BuiltProgram("sorrel");
  const sorrel_test::EnvChanges env{{"SDL_VIDEODRIVER", "dummy"}};
  auto quiet = sorrel_test::RunChild(sorrel, {"--data-dir", dir.Path().string(), "--frames", "300"}, env);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, "");
  EXPECT_GE(server.Control().CountRequests("/generate_204"), 1u) << "it did reach the backend";

  auto told = sorrel_test::RunChild(sorrel, {"--data-dir", dir.Path().string(), "--frames", "1", "--log-level", "info"}, env);
  EXPECT_EQ(told.status, 0);
  EXPECT_NE(told.err.find("[Log] Backend: LOCAL at " + server.BaseUrl() + " (the default;"), std::string::npos) << told.err;
}

// The block under "UI scripts" in README.md, as a reader would paste it.
std::string ReadmeScript() {
  const auto readme = engine::Paths::FindAboveExecutable("README.md");
  const std::string text = engine::Files::ReadAll(readme.string()).value_or("");
  const size_t section = text.find("### UI scripts");
  if (section == std::string::npos) return {};
  const size_t open = text.find("```\n", section);
  if (open == std::string::npos) return {};
  const size_t close = text.find("```", open + 4);
  return close == std::string::npos ? std::string{} : text.substr(open + 4, close - open - 4);
}

TEST_F(FrontDoor, TheReadmeScriptRunsAsWritten) {
  const std::string script = ReadmeScript();
  ASSERT_FALSE(script.empty()) << "README.md has a script block under \"UI scripts\"";
  std::vector<ZEV::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ZEV::ScriptRunner::Parse(script, steps, error)) << error;

  sorrel_test::GameSession s(server.BaseUrl());
  auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 270, 480);
  ASSERT_TRUE(renderer);
  renderer->SetSkipsUnchangedFrames(true);
  std::string shotAt;
  auto screenshot = [&](const std::string& path) {
    shotAt = (dir.Path() / fs::path(path).filename()).string();
    return renderer->SaveScreenshot(shotAt);
  };
  std::ostringstream out;
  ZEV::ScriptRunner runner(s.app, screenshot, out, [&s] { s.Step(); });
  const ZEV::ScriptResult result = runner.Run(steps);
  EXPECT_TRUE(result.ok) << out.str();
  EXPECT_TRUE(result.quit) << "the example ends with quit";
  EXPECT_FALSE(shotAt.empty());
  EXPECT_TRUE(fs::exists(shotAt));
}

}  // namespace
