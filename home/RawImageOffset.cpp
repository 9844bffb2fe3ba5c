/*
 * Measures how far the frame's picture falls short of the frame and shifts the photo by the shared
 * offset, doing nothing while a reference or the sprite is absent.
 */
#include "home/RawImageOffset.h"

#include <cmath>

#include "core/DeviceHelper.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

void RawImageOffset::Init() {
  engine::ui::Image* picture = frameImage.Get();
  engine::ui::RectTransform* frameRect = frame.Get();
  engine::ui::RectTransform* photoRect = photo.Get();
  if (!picture || !frameRect || !photoRect || !picture->GetSprite()) return;
  const float pictureWidth = picture->GetSprite()->Width();
  if (pictureWidth <= 0) return;  // no proportions to read
  const engine::Rect rect = frameRect->GetRect();
  const float h = rect.height * 0.5f;
  const float w = picture->GetSprite()->Height() / pictureWidth * rect.width * 0.5f;
  if (h <= 0 || w <= 0 || rect.width <= 0) return;
  // Both are half-heights: a 400 by 600 frame with a 200 by 250 sprite gives 300 - 250, so the
  // photo moves down 50.
  const float gap = h - w;
  if (gap > 0 && gap < offset) offset = gap;
  if (DeviceHelper::IsTablet()) offset = gap;
  // The offset stays infinite until a gap qualifies.
  if (std::isfinite(offset)) photoRect->SetAnchoredPosition({0, -offset});
}

}  // namespace ZEV
