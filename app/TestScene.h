#pragma once
// The developer test scenes, built instead of the game (developer builds only): "messages" (the
// message list with the test buttons, the echo, a strip of picture buttons and the test
// controller) and "completions" (the list with the test buttons and replies from the
// chat-completions service). Both have a text field and a send button for the player's messages.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace ZEV {

class TestScene {
public:
  static std::vector<std::string> Names();
  static bool IsName(const std::string& name);
  // Builds the named scene into the empty scene, against the backend server (a name or address;
  // empty: settings.json's choice, else LOCAL); false (nothing built) for an unknown name.
  static bool Build(engine::Scene& scene, const std::string& name, const std::string& server);
  // Builds it again after the current frame: everything goes, the registries start empty.
  static void Reload(engine::Scene& scene, const std::string& name, const std::string& server);
};

}  // namespace ZEV
