/*
 * Builds the draw item for a sprite or a solid colour. AppendDraw first fits the local rectangle
 * to the sprite's proportions, then cuts it and the texture area by the fill amount, picks slicing
 * or rounding, and finally has the context map what remains to the screen. The order matters
 * because the fill is a fraction of the fitted rectangle. Setting a different sprite marks the
 * layout, since the preferred size comes from it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::shared_ptr<media::Sprite> sprite) {
  // Compares pointers, so setting the same sprite object again causes no layout work.
  if (m_Sprite == sprite) return;
  m_Sprite = std::move(sprite);
  MarkLayoutDirty();
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !m_Sprite) return;
  rect->SetSizeWithCurrentAnchors(Axis::Horizontal, m_Sprite->Width());
  rect->SetSizeWithCurrentAnchors(Axis::Vertical, m_Sprite->Height());
}

void Image::AppendDraw(const DrawContext& ctx, DrawList& out) const {
  // Only Filled images heed the fill amount; the other types draw whole even when it is 0.
  if (type == Type::Filled && m_FillAmount <= 0) return;
  DrawItem item;
  item.source = this;
  item.color = DrawColor(ctx);
  Rect local = ctx.rect;
  const media::Texture* texture = m_Sprite && m_Sprite->texture ? m_Sprite->texture.get() : nullptr;
  Rect uv;
  if (texture) {
    const auto& r = m_Sprite->rect;
    uv = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width), static_cast<float>(r.height)};
  }
  // The size checks keep both ratios below free of division by zero.
  if (preserveAspect && texture && uv.width > 0 && uv.height > 0 && local.width > 0 && local.height > 0) {
    float spriteAspect = uv.width / uv.height;
    float rectAspect = local.width / local.height;
    // A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2 against 1, so the height becomes
    // 50 and y moves up 25 to centre it.
    if (spriteAspect > rectAspect) {
      float h = local.width / spriteAspect;
      local.y += (local.height - h) * 0.5f;
      local.height = h;
    } else {
      float w = local.height * spriteAspect;
      local.x += (local.width - w) * 0.5f;
      local.width = w;
    }
  }
  if (type == Type::Filled && m_FillAmount < 1) {
    if (fillMethod == FillMethod::Horizontal) {
      float w = local.width * m_FillAmount;
      if (fillOrigin == 1) local.x += local.width - w;
      if (texture) {
        // The texture area loses the same fraction from the same side as the rectangle, so the
        // sprite is cut rather than squeezed.
        float uw = uv.width * m_FillAmount;
        if (fillOrigin == 1) uv.x += uv.width - uw;
        uv.width = uw;
      }
      local.width = w;
    } else if (fillMethod == FillMethod::Vertical) {
      float h = local.height * m_FillAmount;
      if (fillOrigin == 1) local.y += local.height - h;
      if (texture) {
        // Texture rows run top-down, canvas y runs bottom-up.
        float uh = uv.height * m_FillAmount;
        // Filling from the bottom must keep the last texture rows: a height of 80 at fill 0.25
        // keeps 20 rows and moves uv.y down by 60.
        if (fillOrigin != 1) uv.y += uv.height - uh;
        uv.height = uh;
      }
      local.height = h;
    } else {
      // A pie cannot be expressed as a smaller rectangle, so the rectangle and texture area stay
      // whole and the item carries the fill settings.
      item.radialFill = m_FillAmount;
      item.radialOrigin = fillOrigin;
      item.radialClockwise = fillClockwise;
    }
  }
  item.kind = texture ? DrawKind::Texture : DrawKind::Fill;
  item.texture = texture;
  item.uv = uv;
  if (texture && type == Type::Sliced && !m_Sprite->border.IsZero()) {
    item.sliced = true;
    item.border = m_Sprite->border;
    item.borderScale = ctx.PixelsPerUnit();
  }
  if (m_CornerRadius > 0 && !item.sliced && item.radialFill >= 1) item.cornerRadius = m_CornerRadius * ctx.PixelsPerUnit();
  ctx.Place(item, local);
  out.items.push_back(item);
}

}  // namespace engine::ui
