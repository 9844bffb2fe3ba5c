#pragma once
// The base of screens: the button binding that every screen uses for its actions.
#include <functional>

#include "core/_BaseBehaviour.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class ScreenBehaviour : public _BaseBehaviour {
public:
  using _BaseBehaviour::SetActive;

  // Replaces every click listener of button with one that runs action (none when action is
  // empty); a null button is ignored. Binding twice keeps only the last action.
  virtual void SetEvent(engine::ui::Button* button, std::function<void()> action);
};

}  // namespace ZEV
