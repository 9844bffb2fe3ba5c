#pragma once
// The game's command line. Unknown or malformed options are reported, never guessed at.
#include <optional>
#include <string>
#include <vector>

namespace ZEV {

struct CommandLine {
  bool headless = false;
  int frames = -1;  // headless: frames to run (-1: until quit)
  std::string screenshot;
  std::string script;
  std::string dataDir;
  std::string server;  // NAME or URL
  int windowWidth = 540;
  int windowHeight = 960;
  bool help = false;
  std::vector<std::string> errors;

  static CommandLine Parse(int argc, const char* const* argv);
  static const char* Usage();
};

}  // namespace ZEV
