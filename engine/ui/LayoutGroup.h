#pragma once
// Base of the layout groups: arranges the node's active children (those not ignoring layout)
// inside its rectangle minus padding, and reports its own min/preferred/flexible sizes from
// theirs. Settings are plain fields: set them while building, or call MarkLayoutDirty() after
// changing them at run time.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return m_TotalMin[0]; }
  float PreferredWidth() const override { return m_TotalPreferred[0]; }
  float FlexibleWidth() const override { return m_TotalFlexible[0]; }
  float MinHeight() const override { return m_TotalMin[1]; }
  float PreferredHeight() const override { return m_TotalPreferred[1]; }
  float FlexibleHeight() const override { return m_TotalFlexible[1]; }

  void MarkLayoutDirty();
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
  RectTransform* Self() const;
  const std::vector<RectTransform*>& RectChildren() const { return m_RectChildren; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return m_TotalMin[axis]; }
  float TotalPreferred(int axis) const { return m_TotalPreferred[axis]; }
  float TotalFlexible(int axis) const { return m_TotalFlexible[axis]; }
  // Places a child's edge at pos (from the left or from the top) with an optional size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;

private:
  std::vector<RectTransform*> m_RectChildren;
  float m_TotalMin[2] = {0, 0};
  float m_TotalPreferred[2] = {0, 0};
  float m_TotalFlexible[2] = {0, 0};
};

}  // namespace engine::ui
