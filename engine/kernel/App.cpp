/*
 * Runs the frame loop: Step advances time and then drives systems, scene and routines in a fixed
 * order, and Run and RunFrames repeat it until a quit is requested. The constructor makes the new
 * App and its routine runner the current ones, and the destructor withdraws them only if they
 * still are. Quit can be called in the middle of a frame; that frame still runs to its end before
 * the loop stops.
 */
#include "engine/kernel/App.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"

namespace engine {

namespace {
App* s_Current = nullptr;
constexpr int MAX_FIXED_STEPS = 5;  // keeps a long frame from spiralling
}  // namespace

App::App() {
  Dispatcher::MarkMainThread();
  Log::SetMainThread();
  Time::Reset();
  s_Current = this;
  RoutineRunner::SetCurrent(&m_Routines);
}

App::~App() {
  // Cleared while this App and its runner are still current, so code run by the clearing can reach
  // both.
  m_Scene.Clear();
  if (s_Current == this) s_Current = nullptr;
  if (RoutineRunner::Current() == &m_Routines) RoutineRunner::SetCurrent(nullptr);
}

App* App::Current() { return s_Current; }

void App::AddSystem(FramePhase phase, FrameSystem* system) {
  if (system) m_Systems.emplace_back(phase, system);
}

// Drops every entry of the system, whichever phases it was added to.
void App::RemoveSystem(FrameSystem* system) {
  std::erase_if(m_Systems, [system](const auto& entry) { return entry.second == system; });
}

void App::TickPhase(FramePhase phase, float dt, float unscaledDt) {
  // Walks by index because a Tick may add a system and make the vector reallocate, which would
  // invalidate iterators. Within a phase, systems run in the order they were added.
  for (size_t i = 0; i < m_Systems.size(); ++i)
    if (m_Systems[i].first == phase) m_Systems[i].second->Tick(dt, unscaledDt);
}

void App::Step(float realDt) {
  if (!m_Scene.IsActivated()) m_Scene.Activate();
  Time::Advance(realDt);
  const float dt = Time::deltaTime();
  const float udt = Time::unscaledDeltaTime();

  TickPhase(FramePhase::Input, dt, udt);                     // 1
  Log::DrainPending();                                       // 2
  Dispatcher::Main().Drain();
  TickPhase(FramePhase::Http, dt, udt);                      // 3
  m_Scene.RunPendingStarts();                                // 4
  // Fixed steps consume scaled time and carry the rest over. With a fixed step of 0.02, a dt of
  // 0.05 gives two steps and leaves 0.01.
  m_FixedAccumulator += dt;                                  // 5
  for (int i = 0; i < MAX_FIXED_STEPS && m_FixedAccumulator >= Time::fixedDeltaTime(); ++i) {
    m_FixedAccumulator -= Time::fixedDeltaTime();
    m_Scene.FixedUpdate();
  }
  // More than a whole step left means the cap was hit, and the backlog is dropped: at 0.02, a dt
  // of 0.25 runs five steps and discards the remaining 0.15.
  if (m_FixedAccumulator > Time::fixedDeltaTime()) m_FixedAccumulator = 0;
  m_Scene.Update();
  m_Routines.Tick();                                         // 6
  TickPhase(FramePhase::Timers, dt, udt);
  TickPhase(FramePhase::Tweens, dt, udt);                    // 7
  m_Scene.LateUpdate();                                      // 8
  TickPhase(FramePhase::Layout, dt, udt);                    // 9
  TickPhase(FramePhase::Draw, dt, udt);                      // 10
  m_Routines.TickEndOfFrame();
  // Comes after drawing and the end-of-frame routines, so nodes marked during the frame last until
  // both are done.
  m_Scene.DestroyPending();                                  // 11
  Application::ReapOpeners();
}

void App::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames && !m_QuitRequested; ++i) Step(dt);
  if (m_QuitRequested) Quit();
}

int App::Run() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  while (!m_QuitRequested) {
    // A target of zero or less means 60 frames per second.
    int fps = std::max(1, Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60);
    auto frameBudget = std::chrono::duration<double>(1.0 / fps);
    // Measured from frame start to frame start, so dt includes the sleep of the previous frame.
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    Step(std::min(dt, 0.25f));  // a stall (debugger, suspend) is not replayed as one huge step
    auto spent = clock::now() - now;
    if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
  }
  Quit();
  return 0;
}

void App::SetPaused(bool paused) {
  // The scene hears only real changes; repeating the current state does nothing.
  if (paused == m_Paused) return;
  m_Paused = paused;
  m_Scene.ApplicationPause(paused);
  if (paused) Prefs::Save();
}

void App::Quit() {
  m_QuitRequested = true;
  if (m_QuitDelivered) return;
  // Set before the scene is told, so a handler that calls Quit again returns at once. It also
  // makes the closing calls in Run and RunFrames harmless after an earlier Quit.
  m_QuitDelivered = true;
  m_Scene.ApplicationQuit();
  // Saved after the scene's quit handlers, so preferences they set are written too.
  Prefs::Save();
}

}  // namespace engine
