#pragma once
// The camera's world space seen from a canvas. The game places a few things in world units (the
// toast rises to world height 1; the currency icons fly from the world origin); the main camera
// looks at the world origin from the centre of the window, its half height spanning
// orthographicSize units, so a world point maps onto the root canvas around the canvas centre.
#include "engine/ui/Vec2.h"

namespace engine::ui {
class RectTransform;
}

namespace ZEV {

class WorldSpace {
public:
  // Canvas units per world unit for the root canvas of rect (the main camera's, or a default
  // camera's, half height spans half the canvas).
  static float CanvasUnitsPerWorldUnit(const engine::ui::RectTransform& rect);
  // The canvas position of a world point, on the root canvas of rect.
  static engine::Vec2 ToCanvas(const engine::ui::RectTransform& rect, engine::Vec2 world);
};

}  // namespace ZEV
