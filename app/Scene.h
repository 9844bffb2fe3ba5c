#pragma once
// Builds the game's scene: the bus, the static container and every controller, group, screen and
// popup, in the order their start-up depends on.
namespace engine {
class Scene;
}

namespace ZEV {

struct CommandLine;

void BuildScene(engine::Scene& scene, const CommandLine& commandLine);
// Ends what BuildScene started, before the engine's systems and the process's statics go: the
// scene's components, then the database (its worker finishes the queued jobs and is joined), then
// the results those jobs posted for the main thread, which nothing is left to receive.
void TearDownScene(engine::Scene& scene);

}  // namespace ZEV
