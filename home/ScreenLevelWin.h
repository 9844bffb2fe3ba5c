#pragma once
// The level-won screen: its next button asks for the end-of-level advert.
#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class ScreenLevelWin : public ScreenUI {
public:
  static ScreenLevelWin* Create(engine::Node* parent);

  engine::Weak<engine::ui::Button> btnNext;

protected:
  void Start() override;
};

}  // namespace ZEV
