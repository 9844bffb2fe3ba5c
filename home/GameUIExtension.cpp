/*
 * Turns camera world points into canvas positions and one rectangle's centre into another's
 * anchored position, flies a UI element between two points, and asks the UI what lies under the
 * pointer. No call keeps state between uses. The fly effect places its target through the world
 * conversion when asked to, and that rests on the viewport arithmetic of WorldToCanvasPosition.
 */
#include "home/GameUIExtension.h"

#include "core/Camera.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace QT58 {

namespace {

constexpr float DEFAULT_HALF_HEIGHT = 5.0f;

}  // namespace

void GameUIExtension::DoUIFlyEffect(engine::ui::RectTransform* target, engine::Vec2 from, engine::Vec2 to, float time,
                                    std::function<void()> onComplete, bool useWorldPosition,
                                    const engine::ui::Canvas* canvas, const ZEV::Camera* camera) {
  // Without a target nothing moves and onComplete is never called, so a caller must not wait for
  // it.
  if (!target) return;
  if (useWorldPosition)
    SetUIPositionSameAsWorldPosition(target, canvas, camera, from);
  else
    target->SetWorldPosition(from);
  engine::UiTweens::Move(target, to, time).OnComplete([onComplete = std::move(onComplete)] {
    // An empty std::function throws when called, hence the test.
    if (onComplete) onComplete();
  });
}

void GameUIExtension::SetUIPositionSameAsWorldPosition(engine::ui::RectTransform* target, const engine::ui::Canvas* canvas,
                                                       const ZEV::Camera* camera, engine::Vec2 worldPosition) {
  if (target) target->SetAnchoredPosition(WorldToCanvasPosition(canvas, camera, worldPosition));
}

engine::Vec2 GameUIExtension::WorldToCanvasPosition(const engine::ui::Canvas* canvas, const ZEV::Camera* camera,
                                                    engine::Vec2 position) {
  const engine::Vec2 size = canvas ? canvas->CanvasSize() : engine::Vec2{1080, 1920};
  engine::Vec2 pivot{0.5f, 0.5f};
  if (canvas && canvas->GetNode())
    if (auto* rect = canvas->GetNode()->GetComponent<engine::ui::RectTransform>()) pivot = rect->Pivot();
  if (!camera) camera = ZEV::Camera::main();
  // The camera looks at the world origin; its half height spans orthographicSize units.
  const float halfHeight = camera ? camera->orthographicSize : DEFAULT_HALF_HEIGHT;
  const float aspect = camera ? camera->aspect : (size.y > 0 ? size.x / size.y : 1.0f);
  // On a 1080 x 1920 canvas with pivot (0.5, 0.5), half height 5 and aspect 0.5625, the point (0,
  // 2.5) has viewport (0.5, 0.75) and ends at (540 - 540, 1440 - 960) = (0, 480).
  const engine::Vec2 viewport{0.5f + position.x / (2 * halfHeight * aspect), 0.5f + position.y / (2 * halfHeight)};
  return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

std::vector<engine::Node*> GameUIExtension::GetEventSystemRaycastResults() {
  std::vector<engine::Node*> results;
  if (auto* ui = engine::ui::UiSystem::Current()) ui->Events().RaycastAll(ui->Events().Pointer().position, results);
  return results;
}

bool GameUIExtension::IsPointerOverUIElement(const std::vector<engine::Node*>& results) {
  for (const engine::Node* node : results)
    if (node && node->Layer() == engine::ui::UI_LAYER) return true;
  return false;
}

bool GameUIExtension::IsPointerOverUIElement() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

engine::Vec2 GameUIExtension::SwitchToRectTransform(const engine::ui::RectTransform* from,
                                                    const engine::ui::RectTransform* to) {
  if (!from || !to) return {0, 0};
  // The centre goes through world space into to's local space, because the two may have different
  // parents and pivots. Taking off to's own centre then leaves the shift to add to its anchored
  // position.
  const engine::Vec2 point = from->WorldPosition() + from->GetRect().Center();
  const engine::Vec2 local = to->InverseTransformPoint(point);
  return to->AnchoredPosition() + local - to->GetRect().Center();
}

}  // namespace QT58
