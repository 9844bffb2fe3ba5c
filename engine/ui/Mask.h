#pragma once
// Clips everything below the node to the node's rectangle (drawing and hit testing alike).
// showMaskGraphic false hides the node's own graphic while it still defines the clip.
#include "engine/kernel/Component.h"

namespace engine::ui {

class Mask : public Component {
public:
  bool showMaskGraphic = true;
};

}  // namespace engine::ui
