#pragma once
// Runs the game: settings, the scene, and the frame loop (windowed or headless).
namespace ZEV {

int RunGame(int argc, char** argv);

}  // namespace ZEV
