#pragma once
// The two-picture result screen. Its content comes with companion creation and the gallery; here
// it is the screen the screen group shows.
#include "core/ScreenUI.h"
#include "data/ListImageInfo.h"

namespace ZEV {

class ScreenResultMulti : public ScreenUI {
public:
  static ScreenResultMulti* Create(engine::Node* parent);
  // Takes the result for a new companion (isNewGF) or a new look; false: nothing to show.
  bool Init(bool isNewGF, const ListImageInfo& info);
};

}  // namespace ZEV
