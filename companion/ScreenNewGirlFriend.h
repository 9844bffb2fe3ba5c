#pragma once
// The older companion creation screen. Its content comes with companion creation and the gallery;
// here it is the screen the screen group shows.
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenNewGirlFriend : public ScreenUI {
public:
  static ScreenNewGirlFriend* Create(engine::Node* parent);
};

}  // namespace ZEV
