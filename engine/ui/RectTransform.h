#pragma once
// Where a UI node sits: a rectangle placed relative to its parent's rectangle by anchors (fractions
// of the parent), a pivot (fraction of itself), an anchored position (pivot from the anchors'
// reference point) and a size delta (size beyond the anchors' span). Canvas space is y-up, in
// canvas units; window pixels are y-down (see Canvas for the mapping).
//
// Size changes mark the layout dirty, so the layout pass of the frame re-fits the affected
// subtree; position, scale and rotation changes do not (they never change a layout).
#include "engine/kernel/Component.h"
#include "engine/kernel/SceneChanges.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
  Vec2 AnchorMin() const { return m_AnchorMin; }
  Vec2 AnchorMax() const { return m_AnchorMax; }
  Vec2 Pivot() const { return m_Pivot; }
  Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
  Vec2 SizeDelta() const { return m_SizeDelta; }
  Vec2 LocalScale() const { return m_Scale; }
  float RotationZ() const { return m_Rotation; }  // degrees, counter-clockwise

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v) { SceneChanges::Set(m_Pivot, v); }
  void SetAnchoredPosition(Vec2 v) { SceneChanges::Set(m_AnchoredPosition, v); }
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec2 v) { SceneChanges::Set(m_Scale, v); }
  void SetRotationZ(float degrees) { SceneChanges::Set(m_Rotation, degrees); }
  // Anchors spanning the parent, no offsets: the node fills its parent.
  void Stretch();

  // Lower-left and upper-right corners relative to the anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // The pivot's position in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 v);

  // The rectangle in its own space (the pivot at the origin).
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().Size(); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the node to one parent edge, inset from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The same, given the parent's rectangle (tree walks pass it down instead of looking it up).
  Rect RectIn(Vec2 parentSize) const {
    Vec2 size = Vec2::Scale(parentSize, m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
  }
  Affine2 LocalMatrixIn(const Rect& parentRect) const {
    Vec2 ref = m_AnchorMin + Vec2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return Affine2::Trs(parentRect.Min() + Vec2::Scale(parentRect.Size(), ref) + m_AnchoredPosition, m_Rotation, m_Scale);
  }

  // Transforms: own space -> parent space, own space -> canvas (world) space.
  Affine2 LocalMatrix() const;
  Affine2 LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
  void SetWorldPosition(Vec2 world);
  // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec2 out[4]) const;
  Rect WorldRect() const;  // bounds of the corners

  // Window pixels <-> own space, through the root canvas.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  Vec2 LocalToScreen(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  Rect ScreenRect() const;  // bounds in window pixels (y down)

  RectTransform* ParentRect() const;
  Canvas* RootCanvas() const;

  // Sibling order (drawing and hit order); also re-runs the parent's layout.
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);

  // Declares that the node and its subtree draw inside its rectangle grown by margin canvas units
  // on every side, so the draw walk skips the subtree while its clip hides all of that (a long
  // list's rows scrolled out of view). A negative margin, the default, never skips.
  void SetClipCullMargin(float margin) { m_ClipCullMargin = margin; }
  float ClipCullMargin() const { return m_ClipCullMargin; }

  // Asks the frame's layout pass to re-fit the subtree this node belongs to.
  void MarkLayoutDirty();

  // Layout-pass setters: the same maths without marking dirty (the pass is already running).
  void SetDrivenSize(Axis axis, float size);
  void SetDrivenAnchoredPosition(Axis axis, float value) {
    SceneChanges::Set(m_AnchoredPosition[static_cast<int>(axis)], value);
  }
  void SetDrivenAnchors(Vec2 min, Vec2 max) {
    SceneChanges::Set(m_AnchorMin, min);
    SceneChanges::Set(m_AnchorMax, max);
  }
  void SetDrivenSizeDelta(Vec2 v) { SceneChanges::Set(m_SizeDelta, v); }

  void OnEnable() override;
  void OnDisable() override;

  // The toolkit components on this node (cached; see UiComponents).
  const UiComponents& Components() const;

private:
  Vec2 ParentSize() const;

  float m_ClipCullMargin = -1;
  mutable UiComponents m_Components;
  mutable std::shared_ptr<ObjectToken> m_ParentToken;
  mutable Weak<RectTransform> m_ParentRect;

  Vec2 m_AnchorMin{0.5f, 0.5f};
  Vec2 m_AnchorMax{0.5f, 0.5f};
  Vec2 m_Pivot{0.5f, 0.5f};
  Vec2 m_AnchoredPosition{0, 0};
  Vec2 m_SizeDelta{100, 100};
  Vec2 m_Scale{1, 1};
  float m_Rotation = 0;
};

}  // namespace engine::ui
