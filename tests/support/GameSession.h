#pragma once
// One run of the whole game in-process: the engine's systems and the scene the executable builds,
// stepped at 1/60 s. Registries and bus statics are reset around it, so runs can follow each other
// in one process (a second run reads what the first one saved). Like the executable, a session
// holds the data folder's lock while it runs (claim says whether it got it).
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "app/Scene.h"
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace sorrel_test {

class GameSession {
public:
  static constexpr float FRAME = 1.0f / 60.0f;

  explicit GameSession(const std::string& serverUrl) : claim(engine::DataFolder::ClaimFolder(engine::Paths::DataDir())) {
    ResetRegistries();
    ZEV::CommandLine cl;
    cl.headless = true;
    cl.server = serverUrl;
    ZEV::BuildScene(app.GetScene(), cl);
    app.GetScene().Activate();
    engine::Log::SetFilter(engine::LogType::Log);  // as headless runs do
  }
  ~GameSession() {
    app.Quit();
    ZEV::TearDownScene(app.GetScene());
    ResetRegistries();
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // One frame; real sockets and the database thread need real time, so wait for their activity
  // briefly (never a blind sleep).
  void Step() {
    app.Step(FRAME);
    if (http.InFlight() > 0)
      http.WaitForActivity(1);
    else
      engine::Dispatcher::Main().WaitForWork(1);
  }
  // Steps until done() or the stepped time runs out; the frames taken go to *frames if given.
  bool RunUntil(const std::function<bool()>& done, float seconds, int* frames = nullptr) {
    int limit = static_cast<int>(seconds / FRAME);
    for (int i = 0; i < limit; ++i) {
      Step();
      if (done()) {
        if (frames) *frames = i + 1;
        return true;
      }
    }
    return false;
  }
  void Run(float seconds) {
    RunUntil([] { return false; }, seconds);
  }

  static void ResetRegistries() {
    ZEV::EventController::ResetStaticsForTests();
    ::BaseBehaviour::ResetStaticsForTests();
    ::Controllers::ClearAll();
    ZEV::Pool::ClearAll();
  }

  engine::DataFolder::Claim claim;
  engine::App app;
  engine::ui::UiSystem ui{app};
  engine::TweenSystem tweens{app};
  engine::HttpClient http{&app};
  engine::ImGuiLayer overlay{app, 540, 960};  // the developer GUI, at the offscreen size
};

}  // namespace sorrel_test
