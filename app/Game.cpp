#include "app/Game.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/Scene.h"
#include "app/ScriptRunner.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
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
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlInput> input;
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

}  // namespace

int RunGame(int argc, char** argv) {
  CommandLine cl = CommandLine::Parse(argc, argv);
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl.errors.empty()) {
    for (const auto& e : cl.errors) std::fprintf(stderr, "sorrel: %s\n", e.c_str());
    std::fputs(CommandLine::Usage(), stderr);
    return 2;
  }
  if (!cl.dataDir.empty()) engine::Paths::SetDataDir(cl.dataDir);

  engine::App app;
  Platform platform;
  platform.ui = std::make_unique<engine::ui::UiSystem>(app);
  platform.tweens = std::make_unique<engine::TweenSystem>(app);
  platform.http = std::make_unique<engine::HttpClient>(&app);
  const bool headless = cl.headless;
  if (headless) {
    // Headless draws only when a picture is wanted; otherwise there is no renderer at all.
    if (!cl.screenshot.empty() || !cl.script.empty())
      platform.renderer = engine::SdlRenderer::CreateOffscreen(app, cl.windowWidth, cl.windowHeight);
  } else {
    platform.renderer = engine::SdlRenderer::OpenWindow(app, "Sorrel", cl.windowWidth, cl.windowHeight);
    if (!platform.renderer) {
      std::fputs("sorrel: no window could be opened (no display?); try --headless\n", stderr);
      return 1;
    }
    platform.input = std::make_unique<engine::SdlInput>(app, platform.renderer.get());
  }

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
  app.GetScene().Clear();  // components go before the systems they registered with
  return code;
}

}  // namespace ZEV
