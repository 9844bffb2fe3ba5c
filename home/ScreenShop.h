#pragma once
// The shop screen. Nothing is sold yet: it shows its title and a back button to the start screen.
#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class ScreenShop : public ScreenUI {
public:
  static ScreenShop* Create(engine::Node* parent);

  engine::Weak<engine::ui::Button> btnBack;
};

}  // namespace ZEV
