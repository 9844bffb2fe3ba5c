#pragma once
// UI positions between the camera's world, the canvas and other rectangles, and whether the
// pointer is over the UI. Canvas positions are what a RectTransform calls world; camera world
// points are in world units around the world origin (see WorldSpace).
#include <functional>
#include <vector>

#include "engine/ui/Vec2.h"

namespace engine {
class Node;
}

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace ZEV {
class Camera;
}

namespace QT58 {

class GameUIExtension {
public:
  // Puts target at from (a camera world point when useWorldPosition, else a canvas position), then
  // moves it to the canvas position `to` in `time` seconds and calls onComplete when set.
  static void DoUIFlyEffect(engine::ui::RectTransform* target, engine::Vec2 from, engine::Vec2 to, float time,
                            std::function<void()> onComplete, bool useWorldPosition, const engine::ui::Canvas* canvas,
                            const ZEV::Camera* camera);
  // target's anchored position = the canvas point of the camera world point.
  static void SetUIPositionSameAsWorldPosition(engine::ui::RectTransform* target, const engine::ui::Canvas* canvas,
                                               const ZEV::Camera* camera, engine::Vec2 worldPosition);
  // With v the camera's viewport point of position, (w, h) the canvas size and (px, py) its
  // pivot: (v.x w - w px, v.y h - h py). No camera: the main one, else a default view.
  static engine::Vec2 WorldToCanvasPosition(const engine::ui::Canvas* canvas, const ZEV::Camera* camera,
                                            engine::Vec2 position);
  // Every node the UI raycast hits under the pointer, top-most first; none without a UI.
  static std::vector<engine::Node*> GetEventSystemRaycastResults();
  // Some hit is on the UI layer.
  static bool IsPointerOverUIElement(const std::vector<engine::Node*>& results);
  static bool IsPointerOverUIElement();
  // The anchored position that puts to's centre over from's centre.
  static engine::Vec2 SwitchToRectTransform(const engine::ui::RectTransform* from, const engine::ui::RectTransform* to);
};

}  // namespace QT58
