#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/DataFolderGuard.h"
#include "app/FatalStop.h"
#include "app/Scene.h"
#include "app/ScriptRunner.h"
#include "app/TestScene.h"
#include "backend/API.h"
#include "core/ConfigLoader.h"
#include "core/ModuleController.h"
#include "devtools/GoogleSheetUtility.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/platform/PlatformTicker.h"
#include "engine/render/Display.h"
#include "engine/render/SdlInput.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace ZEV {

namespace {

// The engine's frame systems, in the order they must be torn down (reverse of creation).
struct Platform {
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::TweenSystem> tweens;
  std::unique_ptr<engine::HttpClient> http;
  std::unique_ptr<engine::PlatformTicker> platformTicker;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlInput> input;
  std::unique_ptr<engine::ImGuiLayer> overlay;  // after the input pump: a pass begins with its events
};

// A headless frame: one 1/60 s step, then a brief wait for sockets or the database thread when
// they are busy, so stepped time never outruns real I/O (a login must not "time out" in a burst
// of frames that took a few milliseconds).
void StepHeadless(engine::App& app, Platform& platform) {
  app.Step(ScriptRunner::FRAME);
  if (platform.http->InFlight() > 0)
    platform.http->WaitForActivity(2);
  else
    engine::Dispatcher::Main().WaitForWork(0);
}

int RunScript(engine::App& app, Platform& platform, const std::string& file) {
  auto text = engine::Files::ReadAll(file);
  if (!text) {
    std::fprintf(stderr, "sorrel: cannot read script %s\n", file.c_str());
    return 2;
  }
  std::vector<ScriptStep> steps;
  std::string error;
  if (!ScriptRunner::Parse(*text, steps, error)) {
    std::fprintf(stderr, "sorrel: %s: %s\n", file.c_str(), error.c_str());
    return 2;
  }
  ScriptRunner::ScreenshotFn shot;
  if (platform.renderer) shot = [&](const std::string& path) { return platform.renderer->SaveScreenshot(path); };
  ScriptRunner runner(app, shot, std::cout, [&] {
    if (platform.input)
      app.Step(ScriptRunner::FRAME);
    else
      StepHeadless(app, platform);
  });
  ScriptResult result = runner.Run(steps);
  return result.ok ? 0 : 1;
}

// The --server value must name a backend: a known name or an http(s) address.
void CheckServer(CommandLine& cl) {
  if (cl.server.empty() || !API::ServerAddress(cl.server).empty()) return;
  std::string names;
  for (const auto& name : API::LIST_SERVER_NAME()) names += (names.empty() ? "" : ", ") + name;
  cl.errors.push_back("--server " + cl.server + ": not a server name (" + names + ") or an http(s):// address");
}

// Stops the run (exit status 3) when the data folder cannot hold the game's files: every later
// failure would otherwise look like a network fault.
void CheckDataFolder(const CommandLine& cl) {
  const std::string problem = engine::Paths::DataDirProblem();
  if (problem.empty()) return;
  const auto dir = cl.dataDir.empty() ? engine::Paths::DefaultDataDir() : std::filesystem::path(cl.dataDir);
  FatalStop("Sorrel cannot use its data folder " + dir.string() + ": " + problem, 3);
}

// SDL quietly falls back to a driver that shows nothing when there is no display; a window run
// refuses that unless the environment asked for it.
bool WindowIsVisible() {
  return !engine::Display::ShowsNothing(engine::Display::CurrentDriver()) ||
         !engine::Display::RequestedDriver().empty();
}

}  // namespace

int RunGame(int argc, char** argv) {
  CommandLine cl = CommandLine::Parse(argc, argv);
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  CheckServer(cl);
  if (!cl.errors.empty()) {
    for (const auto& e : cl.errors) std::fprintf(stderr, "sorrel: %s\n", e.c_str());
    std::fputs(CommandLine::Usage(), stderr);
    return 2;
  }
  if (!cl.importSheet.empty())
    return GoogleSheetUtility::ImportSheet(cl.importSheet, cl.importInto,
                                           cl.importAssetDir.empty() ? ConfigLoader::AssetsDir() / "config"
                                                                     : std::filesystem::path(cl.importAssetDir));
  SetFatalStopShowsWindow(!cl.headless);
  if (!cl.dataDir.empty()) engine::Paths::SetDataDir(cl.dataDir);
  CheckDataFolder(cl);
  // Before anything in the folder is read: a second copy must find it taken and touch nothing.
  const auto dataFolder = GuardDataFolder();
  const bool logPreference = engine::Prefs::GetInt(_ZEVModules::ModuleController::LOG_ENABLED_KEY, 0) == 1;
  engine::Log::SetConsoleLevel(cl.ConsoleLevel(logPreference));

  engine::App app;
  Platform platform;
  platform.ui = std::make_unique<engine::ui::UiSystem>(app);
  platform.tweens = std::make_unique<engine::TweenSystem>(app);
  platform.http = std::make_unique<engine::HttpClient>(&app);
  platform.platformTicker = std::make_unique<engine::PlatformTicker>(&app);
  if (cl.fromNotification >= 0) {
    // As if the player had tapped that stored notification to open the game.
    auto notifications = std::make_shared<engine::DesktopLocalNotifications>();
    notifications->SetLaunchNotificationId(cl.fromNotification);
    engine::PlatformSdks::SetLocalNotifications(notifications);
  }
  const bool headless = cl.headless;
  if (headless) {
    // Headless draws only when a picture is wanted; otherwise there is no renderer at all.
    if (!cl.screenshot.empty() || !cl.script.empty())
      platform.renderer = engine::SdlRenderer::CreateOffscreen(app, cl.windowWidth, cl.windowHeight);
  } else {
    platform.renderer = engine::SdlRenderer::OpenWindow(app, "Sorrel", cl.windowWidth, cl.windowHeight);
    if (!platform.renderer || !WindowIsVisible()) {
      std::fputs("sorrel: no window could be opened (no display?); try --headless\n", stderr);
      return 2;
    }
    platform.input = std::make_unique<engine::SdlInput>(app, platform.renderer.get());
  }
  platform.overlay = std::make_unique<engine::ImGuiLayer>(app, cl.windowWidth, cl.windowHeight);
  platform.overlay->SetRenderer(platform.renderer.get());

  if (!cl.testScene.empty())
    TestScene::Build(app.GetScene(), cl.testScene, cl.server);
  else
    BuildScene(app.GetScene(), cl);
  app.GetScene().Activate();
  // Headless runs are for developers and tests: they see every line, whatever the device filter.
  if (headless) engine::Log::SetFilter(engine::LogType::Log);

  int code = 0;
  if (!cl.script.empty()) {
    code = RunScript(app, platform, cl.script);
  } else if (headless || cl.frames >= 0) {
    int frames = cl.frames >= 0 ? cl.frames : 60;
    for (int i = 0; i < frames && !app.QuitRequested(); ++i) StepHeadless(app, platform);
  } else {
    code = app.Run();
  }
  if (code == 0 && !cl.screenshot.empty()) {
    if (!platform.renderer || !platform.renderer->SaveScreenshot(cl.screenshot)) code = 1;
  }
  app.Quit();
  TearDownScene(app.GetScene());  // components go before the systems they registered with
  return code;
}

}  // namespace ZEV
