// The game executable: reads the command line, builds the scene, runs frames.
#include "app/Game.h"
#include "engine/kernel/Application.h"

int main(int argc, char** argv) {
  engine::Application::SetName("Sorrel");  // also names the data folder
  engine::Application::SetIdentifier("com.sorrel.companion");
  return ZEV::RunGame(argc, argv);
}
