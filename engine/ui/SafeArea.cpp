/*
 * Maps the UiSystem's safe rectangle onto the node's anchors; Update polls for a change and calls
 * Refresh, which remembers the values it fitted.
 */
#include "engine/ui/SafeArea.h"

#include "engine/kernel/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void SafeArea::Refresh() {
  UiSystem* ui = UiSystem::Current();
  RectTransform* rect = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!ui || !rect) return;
  Vec2 screen = ui->ScreenSize();
  Rect safe = ui->SafeArea();
  // Stored before the size check, so a zero-sized window does not trigger a refit on each Update.
  m_LastScreen = screen;
  m_LastSafeArea = safe;
  if (screen.x <= 0 || screen.y <= 0) return;
  // The safe area is in window pixels (y down); anchors are fractions from the bottom-left.
  Vec2 min{safe.x / screen.x, 1.0f - safe.yMax() / screen.y};
  // In a 1000-high window with safe.y 50, the upper anchor is 0.95.
  Vec2 max{safe.xMax() / screen.x, 1.0f - safe.y / screen.y};
  rect->SetAnchors(min, max);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

void SafeArea::Update() {
  UiSystem* ui = UiSystem::Current();
  if (ui && (ui->ScreenSize() != m_LastScreen || !(ui->SafeArea() == m_LastSafeArea))) Refresh();
}

}  // namespace engine::ui
