/*
 * Drives a node's own size from its content or from a width-to-height ratio. Both fitters look up
 * the RectTransform beside them on each call and do nothing when the node or the rect is absent.
 * The content fitter takes one axis at a time from LayoutUtility; the aspect fitter reads the
 * current size, or the parent's, and derives the other dimension.
 */
#include "engine/kernel/Node.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  auto* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  // Every mode other than Unconstrained and MinSize ends up with the preferred size.
  float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(rect, axis) : LayoutUtility::PreferredSize(rect, axis);
  rect->SetDrivenSize(static_cast<Axis>(axis), size);
}

void ContentSizeFitter::MarkDirty() {
  if (auto* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr) rect->MarkLayoutDirty();
}

void AspectRatioFitter::UpdateRect() {
  auto* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
  if (!rect || aspectRatio <= 0) return;
  Vec2 size = rect->Size();
  switch (aspectMode) {
    case AspectMode::None: return;
    case AspectMode::HeightControlsWidth: rect->SetDrivenSize(Axis::Horizontal, size.y * aspectRatio); return;
    case AspectMode::WidthControlsHeight: rect->SetDrivenSize(Axis::Vertical, size.x / aspectRatio); return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      RectTransform* parent = rect->ParentRect();
      Vec2 parentSize = parent ? parent->Size() : Vec2{0, 0};
      // With anchors stretched over the whole parent, the size delta is the difference from the
      // parent's size, so the deltas below are wanted size minus parent size.
      rect->SetDrivenAnchors({0, 0}, {1, 1});
      rect->SetAnchoredPosition({0, 0});
      Vec2 delta{0, 0};
      bool parentWider = parentSize.y * aspectRatio < parentSize.x;
      // For a 200 by 100 parent and ratio 1, parentWider is true: FitInParent sets delta.x to
      // -100, giving 100 by 100, while EnvelopeParent sets delta.y to 100, giving 200 by 200.
      if (parentWider != (aspectMode == AspectMode::FitInParent))
        delta.y = parentSize.x / aspectRatio - parentSize.y;
      else
        delta.x = parentSize.y * aspectRatio - parentSize.x;
      rect->SetDrivenSizeDelta(delta);
      return;
    }
  }
}

void AspectRatioFitter::MarkDirty() {
  if (auto* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr) rect->MarkLayoutDirty();
}

}  // namespace engine::ui
