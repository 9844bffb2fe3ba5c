/*
 * Picks the density in order: a positive override, the first display's diagonal DPI, then
 * DEFAULT_DPI.
 */
#include "engine/platform/DeviceInfo.h"

#include <SDL.h>

namespace engine {

float DeviceInfo::ScreenDpi() {
  if (s_Dpi > 0) return s_Dpi;
  float diagonal = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0)
    return diagonal;
  return DEFAULT_DPI;
}

// Negative or NaN input is stored as 0, which clears the override.
void DeviceInfo::SetScreenDpi(float dpi) { s_Dpi = dpi > 0 ? dpi : 0; }

}  // namespace engine
