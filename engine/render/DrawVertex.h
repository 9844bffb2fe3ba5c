#pragma once
// One corner of a drawn triangle: window pixels (origin top-left, y down), a colour multiplied
// with the texture, and texture coordinates in 0..1.
#include "engine/media/Color.h"
#include "engine/ui/Vec2.h"

namespace engine {

struct DrawVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

}  // namespace engine
