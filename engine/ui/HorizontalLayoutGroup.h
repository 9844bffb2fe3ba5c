/*
 * Fixes the shared row-or-column code to a row, so widths add up along axis 0 while axis 1 takes
 * the tallest child.
 */
#pragma once
// Children side by side, left to right.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  void CalculateLayoutInputHorizontal() override {
    // The base step precedes CalcAlongAxis, which reads the child list.
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace engine::ui
