#pragma once
// The newer gallery, used while the run state asks for the new gallery. Its content comes with
// companion creation and the gallery; here it is the screen the screen group shows.
#include "companion/ScreenGallery.h"

namespace ZEV {

class ScreenGalleryV2 : public ScreenGallery {
public:
  static ScreenGalleryV2* Create(engine::Node* parent);
};

}  // namespace ZEV
