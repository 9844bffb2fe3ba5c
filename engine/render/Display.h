#pragma once
// What the video system says about the screen: the driver in use, the one the environment asked
// for, and a modal error window for messages that must be seen before the program stops.
#include <string>

namespace engine {

class Display {
public:
  // The video driver in use ("" before video starts), e.g. "x11", "wayland", "offscreen".
  static std::string CurrentDriver();
  // The driver the environment asked for (SDL_VIDEODRIVER), "" when it asked for none.
  static std::string RequestedDriver();
  // True for the drivers that show nothing on a screen ("offscreen", "dummy").
  static bool ShowsNothing(const std::string& driver);
  // Shows message in a modal error window and waits until it is closed. False (at once) when
  // no window can be shown: no display, or a driver that shows nothing was asked for.
  static bool ShowError(const std::string& title, const std::string& message);
};

}  // namespace engine
