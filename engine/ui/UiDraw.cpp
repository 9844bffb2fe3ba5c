/*
 * Walks a canvas tree depth first and lets each enabled graphic append its items to the draw list.
 * Each node turns its parent's WalkState into a DrawContext for its own graphics, then into a new
 * WalkState for its children, so transform, alpha and clip pass down by value and siblings cannot
 * affect each other.
 */
#include "engine/ui/UiDraw.h"

#include "engine/kernel/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct WalkState {
  Affine2 parentWorld;
  Rect parentRect;
  float alpha = 1;
  bool clipped = false;
  Rect clip;
};

void Walk(const Node& node, const Canvas& canvas, const WalkState& parent, DrawList& out, bool isRoot) {
  if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
  auto* rect = node.GetComponent<RectTransform>();
  // A node without a RectTransform ends the walk for its whole subtree.
  if (!rect) return;
  DrawContext ctx;
  ctx.canvas = &canvas;
  ctx.rect = isRoot ? rect->RectIn({0, 0}) : rect->RectIn(parent.parentRect.Size());
  ctx.toWorld = isRoot ? rect->LocalMatrixIn({0, 0, 0, 0}) : parent.parentWorld * rect->LocalMatrixIn(parent.parentRect);
  ctx.alpha = parent.alpha;
  ctx.clipped = parent.clipped;
  ctx.clip = parent.clip;
  // A negative margin turns culling off. The rectangle is grown by the margin on all four sides,
  // to allow for children that reach outside it.
  if (const float margin = rect->ClipCullMargin(); ctx.clipped && margin >= 0) {
    DrawItem reach;
    ctx.Place(reach, {ctx.rect.x - margin, ctx.rect.y - margin, ctx.rect.width + 2 * margin, ctx.rect.height + 2 * margin});
    const Rect seen = Rect::Intersect(reach.rect, ctx.clip);
    if (seen.width <= 0 || seen.height <= 0) return;
  }

  const UiComponents& parts = rect->Components();
  if (const CanvasGroup* group = parts.group; group && group->Enabled() && !group->IsDestroyed())
    ctx.alpha = group->ignoreParentGroups ? group->Alpha() : ctx.alpha * group->Alpha();
  if (ctx.alpha <= 0) return;
  bool clipsChildren = parts.clips;
  bool hideOwnGraphic = parts.mask && parts.mask->Enabled() && !parts.mask->showMaskGraphic;
  if (!hideOwnGraphic)
    for (const Graphic* g : parts.graphics)
      if (g->Enabled() && !g->IsDestroyed()) g->AppendDraw(ctx, out);

  WalkState state;
  state.parentWorld = ctx.toWorld;
  state.parentRect = ctx.rect;
  state.alpha = ctx.alpha;
  state.clipped = ctx.clipped;
  state.clip = ctx.clip;
  // The node's own graphics were drawn with the inherited clip; only its children get the narrowed
  // one.
  if (clipsChildren) {
    DrawItem bounds;
    ctx.Place(bounds, ctx.rect);
    state.clip = ctx.clipped ? Rect::Intersect(ctx.clip, bounds.rect) : bounds.rect;
    state.clipped = true;
  }
  for (const auto& child : node.Children()) Walk(*child, canvas, state, out, false);
}

}  // namespace

void UiDraw::AppendCanvas(const Canvas& canvas, DrawList& out) {
  const Node* node = canvas.GetNode();
  if (!node) return;
  WalkState root;
  // A root canvas sits at the top of the UI tree; a canvas under a plain node is drawn the same.
  Walk(*node, canvas, root, out, true);
}

}  // namespace engine::ui
