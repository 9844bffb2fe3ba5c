#pragma once
// Scales a rectangle (or the cells of its grid) so content laid out for one parent size fits a
// parent of another size with its proportions kept: the scale is the smaller of the two size
// ratios. The popup bases refit their body with it when they show; it also refits itself when
// the parent's size changes.
#include "engine/kernel/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class RectTransform;
}

namespace ZEV {

class AspectRatioScaler : public engine::Component, public engine::ui::ILayoutController {
public:
  enum class AspectMode { None = 0, FitInParent = 1 };

  // Refits now (nothing while inactive).
  void UpdateRect();
  void SetDirty() { UpdateRect(); }
  // Takes the mode and the origin size of another scaler.
  void Copy(const AspectRatioScaler& other);
  void ResetParentOriginSize(engine::Vec2 size) { m_ParentOriginSize = size; }
  engine::Vec2 GetParentOriginSize() const { return m_ParentOriginSize; }
  // The smaller of the two size ratios current / origin.
  static float GetScale(engine::Vec2 current, engine::Vec2 origin);
  // The parent's rectangle size; (0, 0) without a parent rectangle.
  engine::Vec2 GetParentSize() const;

  // It only scales; the layout pass has nothing to set.
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

  void OnEnable() override { m_DelayedSetDirty = true; }
  void OnDisable() override;
  void Update() override;

  AspectMode m_AspectMode = AspectMode::None;
  engine::Vec2 m_ParentOriginSize{1080, 1920};
  // Scale the grid's cells and spacing on this node instead of the node itself.
  bool m_IsScaleScrollGrid = false;
  engine::Vec2 m_CellSizeOrigin{100, 100};
  engine::Vec2 m_CellSpaceOrigin{0, 0};

private:
  engine::ui::RectTransform* Rect();

  engine::ui::RectTransform* m_Rect = nullptr;
  bool m_DelayedSetDirty = false;
  engine::Vec2 m_LastParentSize{0, 0};
};

}  // namespace ZEV
