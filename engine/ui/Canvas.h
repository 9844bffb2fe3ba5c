#pragma once
// The root of a UI tree. A root canvas covers the window: its rectangle is the window size divided
// by the scale factor (from a CanvasScaler on the same node, 1 without one), and canvas (world)
// space has its origin at the window's bottom-left, y up, in canvas units. Canvases draw and take
// input in sortingOrder (higher on top); equal orders follow scene order.
//
// Refresh() runs in the frame's layout pass; a changed window size re-fits the whole tree.
#include "engine/kernel/Component.h"
#include "engine/kernel/SceneChanges.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
public:
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { SceneChanges::Set(m_SortingOrder, order); }

  float ScaleFactor() const { return m_Scale; }
  Vec2 CanvasSize() const { return m_CanvasSize; }  // canvas units
  Vec2 ScreenSize() const { return m_ScreenSize; }  // window pixels
  bool IsRootCanvas() const;

  Vec2 WorldToScreen(Vec2 world) const { return {world.x * m_Scale, m_ScreenSize.y - world.y * m_Scale}; }
  Vec2 ScreenToWorld(Vec2 screen) const { return {screen.x / m_Scale, (m_ScreenSize.y - screen.y) / m_Scale}; }

  // Pulls the window size and scaler settings and drives the root rectangle when they changed.
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  int m_SortingOrder = 0;
  float m_Scale = 1;
  Vec2 m_CanvasSize{0, 0};
  Vec2 m_ScreenSize{0, 0};
};

}  // namespace engine::ui
