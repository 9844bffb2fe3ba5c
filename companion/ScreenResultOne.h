#pragma once
// The one-picture result screen. Its content comes with companion creation and the gallery; here
// it is the screen the screen group shows.
#include "core/ScreenUI.h"
#include "data/ListImageInfo.h"

namespace ZEV {

class ScreenResultOne : public ScreenUI {
public:
  static ScreenResultOne* Create(engine::Node* parent);
  // Takes the result for a new companion (isNewGF) or a new look; false: nothing to show.
  bool Init(bool isNewGF, const ListImageInfo& info);
};

}  // namespace ZEV
