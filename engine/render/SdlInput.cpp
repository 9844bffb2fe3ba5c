/*
 * Drains SDL's event queue once per input phase and passes each event on by type. Pointer
 * positions go through ToPixels to the UI's EventSystem, keys through HandleKey, and window events
 * through HandleWindow to the App or the screen size. The UI is looked up anew each time, so
 * without one its input is dropped while quitting and pausing still work. When the queue is empty,
 * SyncTextInput matches SDL's text input to what the UI wants.
 */
#include "engine/render/SdlInput.h"

#include <SDL.h>

#include "engine/kernel/SceneChanges.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
ui::EventSystem* Events() {
  auto* ui = ui::UiSystem::Current();
  return ui ? &ui->Events() : nullptr;
}
}  // namespace

SdlInput::SdlInput(App& app, SdlRenderer* window) : m_App(app), m_Window(window) {
  // The phone had one finger at a time; touch screens here act through the synthesized mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The opposite direction stays off, so a mouse click does not come back a second time as a
  // touch.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL may switch text input on by itself when video starts; stopping it makes the real state
  // agree with m_TextInputOn, which starts false.
  SDL_StopTextInput();
  m_App.AddSystem(FramePhase::Input, this);
}

SdlInput::~SdlInput() {
  m_App.RemoveSystem(this);
  if (m_TextInputOn) SDL_StopTextInput();
}

void SdlInput::Tick(float /*dt*/, float /*unscaledDt*/) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // After the queue is drained, so a click that selects a field switches text input on in the same
  // tick.
  SyncTextInput();
}

// Scales by drawable size over window size, per axis. With a window 800 wide and a drawable 1600
// wide, x = 100 becomes 200. Without a renderer, or with a window size of zero, the coordinates
// pass through unscaled.
void SdlInput::ToPixels(int x, int y, float& px, float& py) const {
  px = static_cast<float>(x);
  py = static_cast<float>(y);
  if (!m_Window) return;
  int ww = 0, wh = 0;
  m_Window->WindowSize(ww, wh);
  if (ww > 0 && wh > 0) {
    px *= static_cast<float>(m_Window->Width()) / static_cast<float>(ww);
    py *= static_cast<float>(m_Window->Height()) / static_cast<float>(wh);
  }
}

void SdlInput::Handle(const SDL_Event& event) {
  // Input may change what is shown (hover, press); exposure and resizing need a fresh picture.
  SceneChanges::Bump();
  ui::EventSystem* events = Events();
  float x = 0, y = 0;
  switch (event.type) {
    case SDL_QUIT:
      m_App.Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (events && event.button.button == SDL_BUTTON_LEFT) {
        ToPixels(event.button.x, event.button.y, x, y);
        events->PointerDown(x, y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (events && event.button.button == SDL_BUTTON_LEFT) {
        ToPixels(event.button.x, event.button.y, x, y);
        events->PointerUp(x, y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (events) {
        ToPixels(event.motion.x, event.motion.y, x, y);
        events->PointerMove(x, y);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (events) {
        // A flipped wheel reports both axes with the opposite sign; multiplying by -1 gives the UI
        // one direction convention.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        events->Wheel(flip * event.wheel.preciseY, flip * event.wheel.preciseX);
      }
      break;
    case SDL_TEXTINPUT:
      if (events) events->TextInput(event.text.text);
      break;
    case SDL_KEYDOWN:
      HandleKey(event);
      break;
    default:
      break;
  }
}

void SdlInput::HandleWindow(const SDL_Event& event) {
  // Events of other windows are dropped, so their focus or close cannot pause or quit the App. An
  // offscreen renderer has no window id to compare, so it lets them through.
  if (m_Window && m_Window->IsWindow() && event.window.windowID != m_Window->WindowId()) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      m_App.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      m_App.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      m_App.Quit();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Takes the size from the renderer, in drawable pixels, because the event itself carries
      // window coordinates, which differ on high-density screens.
      if (auto* ui = ui::UiSystem::Current(); ui && m_Window)
        ui->SetScreenSize({static_cast<float>(m_Window->Width()), static_cast<float>(m_Window->Height())});
      break;
    default:
      break;
  }
}

void SdlInput::HandleKey(const SDL_Event& event) {
  ui::EventSystem* events = Events();
  if (!events) return;
  const SDL_Keycode code = event.key.keysym.sym;
  // KMOD_GUI lets the Command key on a Mac work like Ctrl.
  const bool ctrl = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (ctrl && code == SDLK_v) return events->Key(ui::Key::Paste);
  if (ctrl && code == SDLK_c) return events->Key(ui::Key::Copy);
  // Only editing and navigation keys are passed on here. Letters end in the default case, as typed
  // characters arrive through SDL_TEXTINPUT.
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return events->Key(ui::Key::Enter);
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return events->Key(ui::Key::Escape);
    case SDLK_BACKSPACE:
      return events->Key(ui::Key::Backspace);
    case SDLK_DELETE:
      return events->Key(ui::Key::Delete);
    case SDLK_TAB:
      return events->Key(ui::Key::Tab);
    case SDLK_LEFT:
      return events->Key(ui::Key::Left);
    case SDLK_RIGHT:
      return events->Key(ui::Key::Right);
    case SDLK_UP:
      return events->Key(ui::Key::Up);
    case SDLK_DOWN:
      return events->Key(ui::Key::Down);
    case SDLK_HOME:
      return events->Key(ui::Key::Home);
    case SDLK_END:
      return events->Key(ui::Key::End);
    case SDLK_SPACE:  // the space itself arrives as text
      return events->Key(ui::Key::Space);
    default:
      return;
  }
}

void SdlInput::SyncTextInput() {
  ui::EventSystem* events = Events();
  const bool want = events && events->WantsTextInput();
  // SDL is called only when the wish changes. With no UI the wish is false, so text input left on
  // by a vanished UI is switched off.
  if (want == m_TextInputOn) return;
  m_TextInputOn = want;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace engine
