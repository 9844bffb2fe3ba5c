/*
 * Binds a button to one action, testing for an empty one at click time, since calling it would
 * throw.
 */
#include "core/ScreenBehaviour.h"

#include "engine/ui/Button.h"

namespace ZEV {

void ScreenBehaviour::SetEvent(engine::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([action = std::move(action)] {
    if (action) action();
  });
}

}  // namespace ZEV
