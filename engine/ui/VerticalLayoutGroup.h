/*
 * Runs the shared base's layout passes for axis 0 (horizontal) and axis 1 (vertical), passing true
 * for a vertical stack.
 */
#pragma once
// Children stacked top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  void CalculateLayoutInputHorizontal() override {
    // The override replaces the base's own horizontal step, so it is called here first.
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
