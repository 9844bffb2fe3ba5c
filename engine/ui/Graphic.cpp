/*
 * Turns a graphic's local rectangle into a draw item in screen space and reports changes to the
 * layout. AppendDraw fills an item and hands it to DrawContext::Place, which maps the corners
 * through the world transform and then the canvas, if there is one. Changes go through
 * MarkLayoutDirty, which finds the rect through a cached weak reference.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 DrawContext::ToScreen(Vec2 local) const {
  Vec2 world = toWorld.Apply(local);
  return canvas ? canvas->WorldToScreen(world) : world;
}

float DrawContext::PixelsPerUnit() const {
  // The root of the determinant is the geometric mean of the two axis scales, so scales of 2 and 8
  // give 4; fabs keeps a mirrored transform from producing NaN.
  float worldScale = std::sqrt(std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
  return worldScale * (canvas ? canvas->ScaleFactor() : 1.0f);
}

void DrawContext::Place(DrawItem& item, const Rect& local) const {
  // Corners run top-left, top-right, bottom-right, bottom-left in local space, where y points up.
  item.corners[0] = ToScreen({local.xMin(), local.yMax()});
  item.corners[1] = ToScreen({local.xMax(), local.yMax()});
  item.corners[2] = ToScreen({local.xMax(), local.yMin()});
  item.corners[3] = ToScreen({local.xMin(), local.yMin()});
  // A rotated item has no upright rectangle of its own, so item.rect is the box that encloses all
  // four corners.
  float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
  for (const Vec2& c : item.corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  item.rect = Rect::MinMax(x0, y0, x1, y1);
  item.rotated = std::fabs(toWorld.b) > 1e-5f || std::fabs(toWorld.c) > 1e-5f;
  item.rotation = item.rotated ? -std::atan2(toWorld.b, toWorld.a) * 180.0f / 3.14159265358979f : 0.0f;
  item.clipped = clipped;
  item.clip = clip;
}

RectTransform* Graphic::GetRectTransform() const {
  // The weak reference yields null before the first lookup or once the rect is gone, and then the
  // node is searched again; a failed search is therefore retried on the next call.
  if (RectTransform* cached = m_Rect.Get()) return cached;
  RectTransform* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
  m_Rect = rect;
  return rect;
}

void Graphic::AppendDraw(const DrawContext& ctx, DrawList& out) const {
  DrawItem item;
  item.kind = DrawKind::Fill;
  item.source = this;
  item.color = DrawColor(ctx);
  ctx.Place(item, ctx.rect);
  out.items.push_back(item);
}

void Graphic::MarkLayoutDirty() const {
  // Bumped before the rect lookup, so the change is recorded even for a graphic without a
  // RectTransform.
  SceneChanges::Bump();
  if (RectTransform* rect = GetRectTransform()) rect->MarkLayoutDirty();
}

void Graphic::OnEnable() { MarkLayoutDirty(); }
void Graphic::OnDisable() { MarkLayoutDirty(); }

}  // namespace engine::ui
