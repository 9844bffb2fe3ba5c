#pragma once
// Lines a photo up under its frame picture: the frame picture, shown at the frame's width, is
// shorter than the frame by a gap; the photo moves down by that gap. On a phone every card uses
// the smallest positive gap any card has seen (one shared offset, so a grid of cards lines up);
// on a tablet each card's own latest gap wins. Runs every frame.
#include <limits>

#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace ZEV {

class RawImageOffset : public engine::Component {
public:
  void Update() override { Init(); }
  void Init();

  // The shared offset back to "none seen yet" (a new run; tests).
  static void ResetOffset() { offset = std::numeric_limits<float>::infinity(); }

  engine::Weak<engine::ui::Image> frameImage;
  engine::Weak<engine::ui::RectTransform> frame;
  engine::Weak<engine::ui::RectTransform> photo;
  static inline float offset = std::numeric_limits<float>::infinity();
};

}  // namespace ZEV
