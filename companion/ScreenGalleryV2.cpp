#include "companion/ScreenGalleryV2.h"

#include "core/ScreenLayout.h"

namespace ZEV {

ScreenGalleryV2* ScreenGalleryV2::Create(engine::Node* parent) {
  return ScreenLayout::CreateScreen<ScreenGalleryV2>(parent, "ScreenGalleryV2", "Gallery");
}

}  // namespace ZEV
