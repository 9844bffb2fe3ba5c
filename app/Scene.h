#pragma once
// Builds the game's scene: the bus, the static container and every controller, group, screen and
// popup, in the order their start-up depends on.
namespace engine {
class Scene;
}

namespace ZEV {

struct CommandLine;

void BuildScene(engine::Scene& scene, const CommandLine& commandLine);

}  // namespace ZEV
