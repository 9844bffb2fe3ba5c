/*
 * Gives concrete layout groups their shared steps: gathering the children to arrange, storing the
 * totals to report, and placing a child along one axis. The child list is rebuilt in the
 * horizontal input pass, so the later passes of the same rebuild work from that list. Axis 0 is
 * horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/kernel/Node.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

RectTransform* LayoutGroup::Self() const { return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr; }

void LayoutGroup::MarkLayoutDirty() {
  if (RectTransform* self = Self()) self->MarkLayoutDirty();
}

// The list holds raw pointers that are refreshed only here, so it must not be relied on after
// children are removed or destroyed.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  m_RectChildren.clear();
  Node* node = GetNode();
  if (!node) return;
  for (const auto& child : node->Children()) {
    if (!child->ActiveInHierarchy() || child->IsDestroyed()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect || LayoutUtility::IgnoresLayout(rect)) continue;
    m_RectChildren.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  m_TotalMin[axis] = min;
  m_TotalPreferred[axis] = preferred;
  m_TotalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child->Size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  Vec2 min = child->AnchorMin(), max = child->AnchorMax();
  // Children of a group hang from the parent's top-left corner.
  min[axis] = axis == 0 ? 0.0f : 1.0f;
  // Equal anchors stop the child stretching on this axis, so its size delta is its size.
  max[axis] = min[axis];
  child->SetDrivenAnchors(min, max);
  Vec2 delta = child->SizeDelta();
  delta[axis] = size;
  child->SetDrivenSizeDelta(delta);
  float pivot = child->Pivot()[axis];
  Axis a = static_cast<Axis>(axis);
  // Positions refer to the pivot and y points up. With pos 10, size 40 and pivot 0.25, x is 20 and
  // y is -40.
  if (axis == 0)
    child->SetDrivenAnchoredPosition(a, pos + size * pivot);
  else
    child->SetDrivenAnchoredPosition(a, -pos - size * (1 - pivot));
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// With 200 available, padding of 10 on both sides, 80 required and an alignment of 0.5, the
// surplus is 100 and the result 60.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
  RectTransform* self = Self();
  float available = self ? self->Size()[axis] : 0;
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace engine::ui
