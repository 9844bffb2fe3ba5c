/*
 * Converts world points to canvas units, with one scale taken from the canvas height and used on
 * both axes, so shapes keep their proportions.
 */
#include "core/WorldSpace.h"

#include "core/CameraHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

namespace {

// A camera's default half height, for a scene whose camera was not recorded.
constexpr float DEFAULT_HALF_HEIGHT = 5.0f;

engine::Vec2 RootCanvasSize(const engine::ui::RectTransform& rect) {
  // Without a root canvas a portrait size stands in, so callers still get a usable position.
  const engine::ui::Canvas* canvas = rect.RootCanvas();
  return canvas ? canvas->CanvasSize() : engine::Vec2{1080, 1920};
}

}  // namespace

// A canvas 1920 high with half height 5 gives 1920 * 0.5 / 5 = 192, so world point (0, 1) lands
// 192 units above the centre.
float WorldSpace::CanvasUnitsPerWorldUnit(const engine::ui::RectTransform& rect) {
  float halfHeight = CameraHelper::MainCamHalfHeight > 0 ? CameraHelper::MainCamHalfHeight : DEFAULT_HALF_HEIGHT;
  return RootCanvasSize(rect).y * 0.5f / halfHeight;
}

engine::Vec2 WorldSpace::ToCanvas(const engine::ui::RectTransform& rect, engine::Vec2 world) {
  return RootCanvasSize(rect) * 0.5f + world * CanvasUnitsPerWorldUnit(rect);
}

}  // namespace ZEV
