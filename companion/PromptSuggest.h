#pragma once
// One suggestion chip of the creation screen: the text it puts into the prompt, whether it
// replaces the prompt or is appended to it, and the id sent with analytics. The chip's button is
// the one on its own node, looked up once.
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Button.h"

namespace ZEV {

class PromptSuggest : public _BaseBehaviour {
public:
  // A chip node under parent: a button labelled with content, named "Chip_<id>".
  static PromptSuggest* Create(engine::Node* parent, std::string id, std::string content, bool isClear);

  engine::ui::Button* btn();

  std::string content;
  bool isClear = false;
  std::string id;

private:
  engine::Weak<engine::ui::Button> m_Btn;
};

}  // namespace ZEV
