#pragma once
// Sizes its own node to the node's min or preferred size (from the layout elements on it: a
// text, a layout group), axis by axis.
#include "engine/kernel/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

class ContentSizeFitter : public Component, public ILayoutController {
public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool IsSelfController() const override { return true; }
  void OnEnable() override { MarkDirty(); }

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

private:
  void Fit(int axis);
  void MarkDirty();
};

}  // namespace engine::ui
