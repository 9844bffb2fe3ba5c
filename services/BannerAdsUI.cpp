/*
 * Fits a layout area to the banner's height and reports the result.
 */
#include "services/BannerAdsUI.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

void BannerAdsUI::SetSize(float size) {
  // Offset 20 with size 50 gives 70, raised to 100.
  const float v = std::clamp(offset + size, MIN_SIZE, MAX_SIZE);
  if (auto* rect = SingleGet<engine::ui::RectTransform>()) rect->SetSizeDelta({rect->SizeDelta().x, v});
  if (auto* layout = SingleGet<engine::ui::LayoutElement>()) layout->SetMinHeight(v);
  if (onSizeChanged) onSizeChanged(v);
}

}  // namespace ZEV
