#pragma once
// The gallery of the current companion's pictures. Its content comes with companion creation and
// the gallery; here it is the screen the screen group shows.
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenGallery : public ScreenUI {
public:
  static ScreenGallery* Create(engine::Node* parent);
};

}  // namespace ZEV
