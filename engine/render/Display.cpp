/*
 * Asks SDL or the environment afresh at each call and keeps no state; the error box checks the
 * requested driver, not the current one, so the check also works before video has started.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string Display::CurrentDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

std::string Display::RequestedDriver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver ? driver : "";
}

bool Display::ShowsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

bool Display::ShowError(const std::string& title, const std::string& message) {
  if (ShowsNothing(RequestedDriver())) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
