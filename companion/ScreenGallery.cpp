#include "companion/ScreenGallery.h"

#include "core/ScreenLayout.h"

namespace ZEV {

ScreenGallery* ScreenGallery::Create(engine::Node* parent) {
  return ScreenLayout::CreateScreen<ScreenGallery>(parent, "ScreenGallery", "Gallery");
}

}  // namespace ZEV
