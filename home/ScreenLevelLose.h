#pragma once
// The level-lost screen: its retry button asks for the end-of-level advert.
#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class ScreenLevelLose : public ScreenUI {
public:
  static ScreenLevelLose* Create(engine::Node* parent);

  engine::Weak<engine::ui::Button> btnRetry;

protected:
  void Start() override;
};

}  // namespace ZEV
