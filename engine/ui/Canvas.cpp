/*
 * Fits a root canvas to the window: the window size gives a scale, the size divided by that scale
 * becomes the canvas size, and the node's rectangle is driven to match. Enabling registers the
 * canvas with the current UiSystem before refreshing; disabling unregisters it.
 */
#include "engine/ui/Canvas.h"

#include "engine/kernel/Node.h"
#include "engine/kernel/SceneChanges.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool Canvas::IsRootCanvas() const {
  Node* node = GetNode();
  for (Node* n = node ? node->Parent() : nullptr; n; n = n->Parent())
    if (n->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Refresh() {
  if (!IsRootCanvas()) return;
  UiSystem* ui = UiSystem::Current();
  Vec2 screen = ui ? ui->ScreenSize() : UiSystem::DEFAULT_SCREEN_SIZE;
  auto* scaler = GetNode()->GetComponent<CanvasScaler>();
  float scale = scaler ? scaler->ComputeScale(screen) : 1.0f;
  if (scale <= 0) scale = 1;
  Vec2 size = screen / scale;
  auto* rect = GetNode()->GetComponent<RectTransform>();
  bool changed = screen != m_ScreenSize || scale != m_Scale;
  if (changed) SceneChanges::Bump();
  m_ScreenSize = screen;
  m_Scale = scale;
  m_CanvasSize = size;
  if (!rect) return;
  // The rectangle is compared too, because it can be changed from elsewhere while the window stays
  // the same.
  bool rectStale = rect->SizeDelta() != size || rect->AnchorMin() != Vec2{0, 0} || rect->AnchorMax() != Vec2{0, 0};
  if (!changed && !rectStale) return;
  rect->SetDrivenAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetDrivenSizeDelta(size);
  // With a centred pivot, half the size puts the bottom-left corner at the origin: 1080 x 1920
  // gives (540, 960).
  rect->SetAnchoredPosition(size * 0.5f);
  rect->SetLocalScale({1, 1});
  rect->SetRotationZ(0);
  rect->MarkLayoutDirty();
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() {
  if (UiSystem* ui = UiSystem::Current()) ui->RegisterCanvas(this);
  Refresh();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Current()) ui->UnregisterCanvas(this);
}

}  // namespace engine::ui
