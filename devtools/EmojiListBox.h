#pragma once
// A developer test strip of picture buttons for a message list: at start one copy of the button
// template per picture, laid left to right at the strip's height (each as wide as its picture's
// aspect makes it), the strip then as wide as its buttons; pressing one adds that picture as a
// player's picture message. Developer builds only; main thread.
#include <functional>
#include <memory>
#include <vector>

#include "chat/ChatUI.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/media/Sprite.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

class EmojiListBox : public engine::Behaviour {
public:
  // Builds one picture button under the parent: the node has a Button and an Image.
  using ButtonTemplate = std::function<engine::ui::Button*(engine::Node* parent)>;

  engine::Weak<ChatUI> chatUI;
  ButtonTemplate spriteButton;
  std::vector<std::shared_ptr<engine::media::Sprite>> sprites;
  engine::Weak<engine::ui::RectTransform> rootTransform;

  void Start() override;
  void InstallList();
};
