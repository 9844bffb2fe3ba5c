#pragma once
// Reads a node's layout sizes from its ILayoutElement components: the highest priority with an
// opinion wins, ties take the largest value; preferred is never below min.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutUtility {
public:
  static float MinSize(const RectTransform* rect, int axis);
  static float PreferredSize(const RectTransform* rect, int axis);
  static float FlexibleSize(const RectTransform* rect, int axis);
  // All three in one pass over the node's elements (what a layout group needs per child).
  static void Sizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
  // True when a LayoutElement on the node asks its group to leave it out.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine::ui
