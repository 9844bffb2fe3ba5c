#pragma once
// Clips the node's children to its rectangle, without needing a graphic.
#include "engine/kernel/Component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
