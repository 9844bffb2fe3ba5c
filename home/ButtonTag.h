#pragma once
// A tag button: the button on its node and its label, each looked up once. The label is the text
// on the node itself or, for a button built with a child label, the first one below it.
#include "core/_BaseBehaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ButtonTag : public _BaseBehaviour {
public:
  engine::ui::Button* btn();
  engine::ui::Text* title();
};

}  // namespace ZEV
