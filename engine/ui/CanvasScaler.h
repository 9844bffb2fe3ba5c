#pragma once
// How a canvas maps its units onto window pixels. With ScaleWithScreenSize the canvas keeps the
// reference resolution's proportions: the scale is a log-space blend of width and height ratios
// (match 0 = follow the width, 1 = follow the height).
#include <cmath>

#include "engine/kernel/Component.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  // Pixels per canvas unit for a window of the given size.
  float ComputeScale(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
        screen.x <= 0 || screen.y <= 0)
      return scaleFactor > 0 ? scaleFactor : 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
  }

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // ConstantPixelSize only
};

}  // namespace engine::ui
