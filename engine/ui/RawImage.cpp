/*
 * Draws one texture over the node's rectangle and reports the texture's pixel size as its
 * preferred size.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<media::Texture> texture) {
  if (m_Texture == texture) return;
  m_Texture = std::move(texture);
  // The preferred size comes from the texture, so a new one can change the layout.
  MarkLayoutDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !m_Texture) return;
  rect->SetSizeWithCurrentAnchors(Axis::Horizontal, PreferredWidth());
  rect->SetSizeWithCurrentAnchors(Axis::Vertical, PreferredHeight());
}

void RawImage::AppendDraw(const DrawContext& ctx, DrawList& out) const {
  DrawItem item;
  item.source = this;
  item.color = DrawColor(ctx);
  if (m_Texture) {
    float w = static_cast<float>(m_Texture->Width()), h = static_cast<float>(m_Texture->Height());
    item.kind = DrawKind::Texture;
    item.texture = m_Texture.get();
    // Converts fractions to texels and flips y to count from the top: for a height of 100, the
    // bottom quarter (y 0, height 0.25) starts at row 75.
    item.uv = {uvRect.x * w, (1 - uvRect.yMax()) * h, uvRect.width * w, uvRect.height * h};
  }
  ctx.Place(item, ctx.rect);
  out.items.push_back(item);
}

}  // namespace engine::ui
