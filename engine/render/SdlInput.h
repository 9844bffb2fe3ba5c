#pragma once
// The SDL input pump, at the input phase of each frame: drains SDL's event queue into the UI's
// EventSystem and the App. The mouse is the one pointer (window pixels, scaled to the drawable
// size on high-density screens), the wheel scrolls, typed text and editing keys go to the
// selected field (Ctrl+V pastes, Ctrl+C copies), window focus pauses and resumes the App, and
// closing the window quits it. Text input is switched on only while a field wants it.
#include "engine/kernel/App.h"

union SDL_Event;

namespace engine {

class SdlRenderer;

class SdlInput : public FrameSystem {
public:
  // window: the renderer whose window the events belong to (null: take every window's events).
  SdlInput(App& app, SdlRenderer* window);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Tick(float dt, float unscaledDt) override;
  // Handles one event as if SDL had delivered it (tests push events through here).
  void Handle(const SDL_Event& event);

private:
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void SyncTextInput();
  // Window coordinates -> drawable pixels.
  void ToPixels(int x, int y, float& px, float& py) const;

  App& m_App;
  SdlRenderer* m_Window;
  bool m_TextInputOn = false;
};

}  // namespace engine
