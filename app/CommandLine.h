#pragma once
// The game's command line. Unknown or malformed options are reported, never guessed at.
#include <optional>
#include <string>
#include <vector>

#include "engine/kernel/Log.h"

namespace ZEV {

struct CommandLine {
  static constexpr int MIN_WINDOW_SIDE = 200;
  static constexpr int MAX_WINDOW_SIDE = 8192;

  bool headless = false;
  int frames = -1;  // headless: frames to run (-1: until quit)
  std::string screenshot;
  std::string script;
  std::string dataDir;
  std::string server;  // NAME or URL
  int fromNotification = -1;  // the stored notification that opened this run (-1: none)
  std::string importSheet, importInto, importAssetDir;  // --import-sheet FILE --into TARGET [--asset-dir DIR]
  std::string testScene;  // --test-scene NAME (developer builds): a test scene instead of the game
  int windowWidth = 540;
  int windowHeight = 960;
  std::optional<engine::LogType> logLevel;  // --log-level: what the console shows
  bool help = false;
  std::vector<std::string> errors;

  static CommandLine Parse(int argc, const char* const* argv);
  static const char* Usage();

  // What the console shows: --log-level when given; else everything in a headless run or when
  // the logger preference is on; else errors only (a healthy windowed start prints nothing).
  engine::LogType ConsoleLevel(bool logPreferenceOn) const;
};

}  // namespace ZEV
