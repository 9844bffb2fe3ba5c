/*
 * Fits a node to its parent by recomputing one uniform scale and applying it either to the node or
 * to its grid's cells. OnEnable only marks the work, and the next Update does it; afterwards
 * Update compares the parent's size with the last one fitted. Callers can also refit at once
 * through UpdateRect.
 */
#include "core/AspectRatioScaler.h"

#include <algorithm>

#include "engine/kernel/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

engine::ui::RectTransform* AspectRatioScaler::Rect() {
  if (!m_Rect && gameObject()) m_Rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  return m_Rect;
}

float AspectRatioScaler::GetScale(engine::Vec2 current, engine::Vec2 origin) {
  // The smaller ratio keeps both sides inside: a 540 x 1200 parent against a 1080 x 1920 origin
  // gives min(0.5, 0.625) = 0.5.
  return std::min(current.x / origin.x, current.y / origin.y);
}

engine::Vec2 AspectRatioScaler::GetParentSize() const {
  engine::Node* node = gameObject();
  engine::Node* parent = node ? node->Parent() : nullptr;
  auto* parentRect = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
  return parentRect ? parentRect->Size() : engine::Vec2{0, 0};
}

void AspectRatioScaler::Copy(const AspectRatioScaler& other) {
  m_AspectMode = other.m_AspectMode;
  m_ParentOriginSize = other.m_ParentOriginSize;
}

void AspectRatioScaler::UpdateRect() {
  // Returning before the flag is cleared keeps a pending refit for when the component is active
  // again.
  if (!IsActiveAndEnabled() || !Rect()) return;
  m_DelayedSetDirty = false;
  if (m_AspectMode != AspectMode::FitInParent) return;
  engine::Vec2 parent = GetParentSize();
  float s = GetScale(parent, m_ParentOriginSize);
  m_Rect->SetLocalScale({1, 1});
  m_LastParentSize = parent;
  if (m_IsScaleScrollGrid) {
    // The cells are computed from the stored origin sizes, not the grid's current ones, so
    // repeated refits don't compound; the node itself stays at scale 1.
    if (auto* grid = gameObject()->GetComponent<engine::ui::GridLayoutGroup>()) {
      grid->cellSize = m_CellSizeOrigin * s;
      grid->spacing = m_CellSpaceOrigin * s;
      grid->MarkLayoutDirty();
    }
    return;
  }
  m_Rect->SetLocalScale({s, s});
}

void AspectRatioScaler::OnDisable() {
  if (Rect()) m_Rect->MarkLayoutDirty();
}

void AspectRatioScaler::Update() {
  if (m_DelayedSetDirty) {
    m_DelayedSetDirty = false;
    UpdateRect();
  }
  engine::Vec2 d = GetParentSize() - m_LastParentSize;
  // Compares squared lengths, so a parent change below about 0.00001 units doesn't cause a refit.
  if (d.x * d.x + d.y * d.y >= 1e-10f) UpdateRect();
}

}  // namespace ZEV
