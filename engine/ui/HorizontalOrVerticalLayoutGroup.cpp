/*
 * Lays out children in a row or column with one routine for measuring and one for placing.
 * CalcAlongAxis combines the child sizes into group totals; SetChildrenAlongAxis later compares
 * those totals with the actual size, so the measuring pass for an axis must come first. Both get
 * child sizes from ChildSizes with the same flags, which keeps the measured and placed sizes
 * consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    min = child->SizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    LayoutUtility::Sizes(child, axis, min, preferred, flexible);
  }
  // Applies to uncontrolled children too: their cell grows with the surplus while the child keeps
  // its own size inside it.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis crosses the arrangement: height for a row, width for a column. There
  // children overlap in extent, so the largest counts instead of the sum.
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    ChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added one gap per child, but n children have n - 1 gaps: padding 20, three children
  // of 50 and spacing 10 give 200 - 10 = 190.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = Self();
  if (!self) return;
  float size = self->Size()[axis];
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = AlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();
  const size_t count = children.size();
  // Reversal changes only which child is taken next; positions still advance from the left or top.
  auto childAt = [&](size_t i) { return children[reverseArrangement ? count - 1 - i : i]; };

  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    for (size_t i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      ChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // A child preferring 60 in an inner size of 100 gets 60, but gets the full 100 once it has
      // any flexible share.
      float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
      float start = StartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // Aligns a child of fixed size within its cell: 40 wide in a cell of 100 at alignment 0.5
        // moves by 30.
        float offsetInCell = (required - child->SizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  float surplus = size - TotalPreferred(axis);
  // Spare space goes to flexible children in proportion, or, if there are none, shifts the whole
  // block by the alignment. With size 300, preferred total 200 and flexible total 2, each unit of
  // flexibility earns 50.
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0)
      pos = StartOffset(axis, TotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
    else
      itemFlexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0;
  // Places the size between the totals: 150 between a minimum of 100 and a preferred 200 gives
  // 0.5, so each child gets half of its own range. The inequality test avoids dividing by zero.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
  for (size_t i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    ChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not the child's own size, so an uncontrolled child does not disturb
    // the spacing of those after it.
    pos += childSize + spacing;
  }
}

}  // namespace engine::ui
