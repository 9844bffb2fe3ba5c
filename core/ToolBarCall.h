#pragma once
// The switcher of a chat tool bar's three boxes (text input, emoji list, photo list): one shows at
// a time, the text input at start. The three operations are bound to the bar's buttons.
#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"

namespace engine {
class Node;
}

namespace ZEV {

class ToolBarCall : public engine::Component {
public:
  void ShowTextInputBox();
  void ShowEmojiListBox();
  void ShowPhotoListBox();

  void Start() override { ShowTextInputBox(); }

  engine::Weak<engine::Node> TextInputBox;
  engine::Weak<engine::Node> EmojiListBox;
  engine::Weak<engine::Node> PhotoListBox;

private:
  void ShowOnly(const engine::Weak<engine::Node>& box);
};

}  // namespace ZEV
