#pragma once
// Keeps its own node at an aspect ratio (width / height): one side follows the other, or the node
// fits inside (or covers) its parent.
#include "engine/kernel/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

class AspectRatioFitter : public Component, public ILayoutController {
public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  void SetLayoutHorizontal() override { UpdateRect(); }
  void SetLayoutVertical() override { UpdateRect(); }
  bool IsSelfController() const override { return true; }
  void OnEnable() override { MarkDirty(); }

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

private:
  void UpdateRect();
  void MarkDirty();
};

}  // namespace engine::ui
