#include "app/FatalStop.h"

#include <cstdio>
#include <cstdlib>

#include "engine/render/Display.h"

namespace ZEV {

namespace {
bool s_ShowsWindow = false;
}  // namespace

void SetFatalStopShowsWindow(bool showsWindow) { s_ShowsWindow = showsWindow; }

void FatalStop(const std::string& message, int status) {
  std::fprintf(stderr, "sorrel: %s\n", message.c_str());
  std::fflush(stderr);
  if (s_ShowsWindow) engine::Display::ShowError("Sorrel", message);
  std::fflush(stdout);
  // No exit handlers: a save at exit could overwrite what the stop is protecting.
  std::_Exit(status);
}

}  // namespace ZEV
