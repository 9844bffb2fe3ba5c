#include "app/Game.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/Scene.h"
#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"

namespace ZEV {

int RunGame(int argc, char** argv) {
  CommandLine cl = CommandLine::Parse(argc, argv);
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl.errors.empty()) {
    for (const auto& e : cl.errors) std::fprintf(stderr, "sorrel: %s\n", e.c_str());
    std::fputs(CommandLine::Usage(), stderr);
    return 2;
  }
  if (!cl.dataDir.empty()) engine::Paths::SetDataDir(cl.dataDir);

  engine::App app;
  BuildScene(app.GetScene());
  if (cl.headless || cl.frames >= 0) {
    app.RunFrames(cl.frames >= 0 ? cl.frames : 60);
    app.Quit();
    return 0;
  }
  return app.Run();
}

}  // namespace ZEV
