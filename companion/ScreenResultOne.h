#pragma once
// The one-picture result screen. Its content comes with companion creation and the gallery; here
// it is the screen the screen group shows.
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenResultOne : public ScreenUI {
public:
  static ScreenResultOne* Create(engine::Node* parent);
};

}  // namespace ZEV
