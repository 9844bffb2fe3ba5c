// The game executable: reads the command line, builds the scene, runs frames.
#include "app/Game.h"

int main(int argc, char** argv) { return ZEV::RunGame(argc, argv); }
