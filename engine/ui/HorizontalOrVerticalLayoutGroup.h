#pragma once
// Children in a row or a column: each gets its preferred size, grown by flexible shares of any
// surplus and shrunk towards its min size when space is short. Without size control a child keeps
// its own size and is only positioned (aligned within its cell across the other axis).
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

private:
  void ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                  float& flexible) const;
};

}  // namespace engine::ui
