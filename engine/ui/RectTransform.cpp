/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and matrices on demand.
 * Sizes and transforms are not stored: GetRect, LocalPosition and LocalToWorld walk up through
 * ParentRect on every call, so they follow changes in an ancestor at once, at a cost that grows
 * with depth. Setters write only when a value differs; those that affect size also queue a layout
 * rebuild. Screen conversions go through world space and then the root canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/kernel/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void RectTransform::SetAnchorMin(Vec2 v) {
  if (!SceneChanges::Set(m_AnchorMin, v)) return;
  MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  if (!SceneChanges::Set(m_AnchorMax, v)) return;
  MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Both anchors change under a single bump and a single rebuild request; equal values cause
  // neither.
  if (m_AnchorMin == min && m_AnchorMax == max) return;
  m_AnchorMin = min;
  m_AnchorMax = max;
  SceneChanges::Bump();
  MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (!SceneChanges::Set(m_SizeDelta, v)) return;
  MarkLayoutDirty();
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::OffsetMin() const { return m_AnchoredPosition - Vec2::Scale(m_SizeDelta, m_Pivot); }

Vec2 RectTransform::OffsetMax() const {
  return m_AnchoredPosition + Vec2::Scale(m_SizeDelta, Vec2{1, 1} - m_Pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0 the lower offset is -50; setting -30 gives an offset of 20, so size 80 and
// position 10, and the upper edge stays at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - OffsetMin();
  SetSizeDelta(m_SizeDelta - offset);
  SetAnchoredPosition(m_AnchoredPosition + Vec2::Scale(offset, Vec2{1, 1} - m_Pivot));
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - OffsetMax();
  SetSizeDelta(m_SizeDelta + offset);
  // The opposite corner stays fixed here, so the pivot moves by its own fraction of the growth.
  SetAnchoredPosition(m_AnchoredPosition + Vec2::Scale(offset, m_Pivot));
}

RectTransform* RectTransform::ParentRect() const {
  Node* node = GetNode();
  Node* parent = node ? node->Parent() : nullptr;
  // The stored token is a shared pointer, so its address cannot be reused by another parent's
  // token while it is held here. A parent without a RectTransform is looked up again on each call.
  if (!parent) return nullptr;
  // Remembered per parent node; re-looked up when the parent changes or its rect went away.
  if (m_ParentToken.get() == parent->Token().get())
    if (RectTransform* cached = m_ParentRect.Get()) return cached;
  m_ParentToken = parent->Token();
  RectTransform* rect = parent->GetComponent<RectTransform>();
  m_ParentRect = rect;
  return rect;
}

const UiComponents& RectTransform::Components() const {
  if (GetNode()) m_Components.Refresh(*GetNode());
  return m_Components;
}

Vec2 RectTransform::ParentSize() const {
  RectTransform* parent = ParentRect();
  return parent ? parent->Size() : Vec2{0, 0};
}

Rect RectTransform::GetRect() const { return RectIn(ParentSize()); }

Vec2 RectTransform::LocalPosition() const {
  RectTransform* parent = ParentRect();
  if (!parent) return m_AnchoredPosition;
  Rect pr = parent->GetRect();
  // The anchors' reference point is the pivot's fraction of the way between them. The parent's Min
  // is measured from the parent's own pivot, so the result is too. LocalMatrixIn in the header
  // uses the same formula and must stay in step.
  Vec2 ref = m_AnchorMin + Vec2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
  return pr.Min() + Vec2::Scale(pr.Size(), ref) + m_AnchoredPosition;
}

// Anchored and local position differ by a constant for given anchors and parent, so the difference
// carries over unchanged.
void RectTransform::SetLocalPosition(Vec2 v) { SetAnchoredPosition(m_AnchoredPosition + (v - LocalPosition())); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vec2 delta = m_SizeDelta;
  // The size delta is what remains after the anchors' span: in a parent 800 wide with anchors 0 to
  // 1, a size of 300 needs -500.
  delta[i] = size - ParentSize()[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
  SetSizeDelta(delta);
}

// Must use the same formula as SetSizeWithCurrentAnchors; it writes one component directly so that
// no rebuild is requested.
void RectTransform::SetDrivenSize(Axis axis, float size) {
  int i = static_cast<int>(axis);
  SceneChanges::Set(m_SizeDelta[i], size - ParentSize()[i] * (m_AnchorMax[i] - m_AnchorMin[i]));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vec2 min = m_AnchorMin, max = m_AnchorMax;
  min[axis] = anchor;
  max[axis] = anchor;
  SetAnchors(min, max);
  Vec2 delta = m_SizeDelta;
  delta[axis] = size;
  SetSizeDelta(delta);
  // Places the pivot so the near side lies inset from the edge: Right with inset 10, size 100 and
  // pivot 0.5 gives -60, which puts the right side at -10.
  float position = end ? -inset - size * (1 - m_Pivot[axis]) : inset + size * m_Pivot[axis];
  SceneChanges::Set(m_AnchoredPosition[axis], position);
}

Affine2 RectTransform::LocalMatrix() const { return Affine2::Trs(LocalPosition(), m_Rotation, m_Scale); }

Affine2 RectTransform::LocalToWorld() const {
  Affine2 local = LocalMatrix();
  RectTransform* parent = ParentRect();
  // The parent's matrix goes on the left, so a point passes through this node's transform first
  // and then its ancestors'.
  return parent ? parent->LocalToWorld() * local : local;
}

Vec2 RectTransform::InverseTransformPoint(Vec2 world) const {
  Affine2 inv;
  LocalToWorld().Inverse(inv);
  return inv.Apply(world);
}

void RectTransform::SetWorldPosition(Vec2 world) {
  RectTransform* parent = ParentRect();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  Rect r = GetRect();
  Affine2 m = LocalToWorld();
  out[0] = m.Apply({r.xMin(), r.yMin()});
  out[1] = m.Apply({r.xMin(), r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return Rect::MinMax(x0, y0, x1, y1);
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (Node* n = GetNode(); n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>()) found = c;
  return found;
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  Canvas* canvas = RootCanvas();
  Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
  Affine2 inv;
  // A transform with no inverse, such as one with a scale of 0, maps no screen point back; local
  // is then left untouched.
  if (!LocalToWorld().Inverse(inv)) return false;
  local = inv.Apply(world);
  return true;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  Vec2 world = TransformPoint(local);
  Canvas* canvas = RootCanvas();
  return canvas ? canvas->WorldToScreen(world) : world;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocal(screen, local) && GetRect().Contains(local);
}

Rect RectTransform::ScreenRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  Canvas* canvas = RootCanvas();
  // The bounds start inverted so the first corner replaces them. They are taken after the mapping
  // because window y runs downwards, which swaps the lowest and highest corners.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 p : c) {
    Vec2 s = canvas ? canvas->WorldToScreen(p) : p;
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

void RectTransform::SetAsLastSibling() {
  if (GetNode()) GetNode()->SetAsLastSibling();
  MarkLayoutDirty();
}

void RectTransform::SetAsFirstSibling() {
  if (GetNode()) GetNode()->SetAsFirstSibling();
  MarkLayoutDirty();
}

void RectTransform::SetSiblingIndex(int index) {
  if (GetNode()) GetNode()->SetSiblingIndex(index);
  MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() {
  // Without a current UiSystem the request is dropped; OnEnable makes one of its own.
  if (UiSystem* ui = UiSystem::Current()) ui->MarkLayoutForRebuild(this);
}

void RectTransform::OnEnable() { MarkLayoutDirty(); }

void RectTransform::OnDisable() {
  // A node leaving its parent's layout changes the parent's arrangement.
  if (RectTransform* parent = ParentRect()) parent->MarkLayoutDirty();
}

}  // namespace engine::ui
