#pragma once
// The two-picture result screen. Its content comes with companion creation and the gallery; here
// it is the screen the screen group shows.
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenResultMulti : public ScreenUI {
public:
  static ScreenResultMulti* Create(engine::Node* parent);
};

}  // namespace ZEV
