#pragma once
// The frame loop. Step(dt) runs one frame in a fixed order, and nothing happens outside it:
//   1 input            2 main-thread dispatcher (and queued log lines)   3 HTTP polling
//   4 Start of newly active components   5 fixed updates, then Update
//   6 timed routines and delayed calls   7 tweens   8 LateUpdate   9 UI layout
//   10 draw (then end-of-frame routines)   11 destruction of nodes marked destroyed
// Subsystems that engine/ provides (input, HTTP, tweens, layout, drawing) plug in as FrameSystems
// at their phase. Tests drive Step with a fixed dt; Run() is the real loop, capped at the target
// frame rate. One App is current at a time; it owns the scene and the routine runner.
#include <memory>
#include <vector>

#include "engine/kernel/Routine.h"
#include "engine/kernel/Scene.h"

namespace engine {

enum class FramePhase { Input, Http, Timers, Tweens, Layout, Draw };

class FrameSystem {
public:
  virtual ~FrameSystem() = default;
  // dt is scaled frame time, unscaledDt the real time of the frame.
  virtual void Tick(float dt, float unscaledDt) = 0;
};

class App {
public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Scene& GetScene() { return m_Scene; }
  RoutineRunner& Routines() { return m_Routines; }

  // Systems are borrowed; remove them before they die.
  void AddSystem(FramePhase phase, FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

  void Step(float dt);
  // Runs frames until Quit; returns the exit code.
  int Run();
  // Runs exactly `frames` frames of dt each (headless runs); stops early on Quit.
  void RunFrames(int frames, float dt = 1.0f / 60.0f);

  void SetPaused(bool paused);
  bool Paused() const { return m_Paused; }
  void Quit();  // delivers OnApplicationQuit once, then the loop ends
  bool QuitRequested() const { return m_QuitRequested; }

  static App* Current();

private:
  void TickPhase(FramePhase phase, float dt, float unscaledDt);

  Scene m_Scene;
  RoutineRunner m_Routines;
  std::vector<std::pair<FramePhase, FrameSystem*>> m_Systems;
  double m_FixedAccumulator = 0;
  bool m_Paused = false;
  bool m_QuitRequested = false;
  bool m_QuitDelivered = false;
};

}  // namespace engine
