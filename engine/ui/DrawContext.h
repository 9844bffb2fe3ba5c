#pragma once
// What the draw walk knows when it reaches a graphic: the node's transform to canvas space, its
// rectangle, the canvas mapping to pixels, the inherited group alpha and the clip.
#include "engine/media/Color.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

struct DrawContext {
  Affine2 toWorld;  // own space -> canvas space
  Rect rect;        // own rectangle, own space
  const Canvas* canvas = nullptr;
  float alpha = 1;
  bool clipped = false;
  Rect clip;  // window pixels

  // Fills the geometry of an item for a rectangle in own space (corners, bounds, rotation, clip).
  void Place(DrawItem& item, const Rect& local) const;
  Vec2 ToScreen(Vec2 local) const;
  float PixelsPerUnit() const;  // canvas scale times the node's world scale
};

}  // namespace engine::ui
