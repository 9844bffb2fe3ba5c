/*
 * Slides the main panel with a tween, or finishes at once when animation is off or there is no
 * panel. Either way the done step runs exactly where the movement ends, so its order against the
 * other events differs between the two paths.
 */
#include "core/_BasePopup.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ZEV {

float _BasePopup::OffscreenDistance() const {
  engine::ui::RectTransform* rect = MainRect();
  if (const engine::ui::Canvas* canvas = rect ? rect->RootCanvas() : nullptr) return canvas->CanvasSize().y;
  engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
  return ui ? ui->ScreenSize().y : engine::ui::UiSystem::DEFAULT_SCREEN_SIZE.y;
}

void _BasePopup::Show() {
  BeginShow();
  ResetMainPanel(true);
  engine::ui::RectTransform* rect = MainRect();
  if (isHaveAnim && rect) {
    // Read before the panel is moved away, since this is where the slide must end. On a canvas
    // 1920 high the panel then starts at y = -1920.
    float target = rect->LocalPosition().y;
    rect->SetLocalPosition({0, -OffscreenDistance()});
    engine::Weak<_BasePopup> self(this);
    engine::UiTweens::LocalMoveY(rect, target, TWEEN_TIME)
        .SetEase(engine::Ease::InQuad)
        .SetId(TweenId())
        .OnComplete([self] {
          if (auto* p = self.Get()) p->onShowDone.Invoke();
        });
  } else {
    onShowDone.Invoke();
  }
  EndShow();
}

void _BasePopup::Hide() {
  BeginHide();
  engine::ui::RectTransform* rect = MainRect();
  if (isHaveAnim && rect) {
    engine::Weak<_BasePopup> self(this);
    engine::UiTweens::LocalMoveY(rect, -OffscreenDistance(), TWEEN_TIME)
        .SetEase(engine::Ease::Linear)
        .SetId(TweenId())
        .OnComplete([self] {
          if (auto* p = self.Get()) p->CompleteHide();
        });
  } else {
    // Here completion comes before onHide and onLostFocus; in the animated path those two fire
    // while the panel is still sliding.
    CompleteHide();
  }
  onHide.Invoke();
  onLostFocus.Invoke(true);
}

}  // namespace ZEV
