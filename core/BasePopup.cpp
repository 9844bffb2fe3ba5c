/*
 * Runs a popup's show and hide as a state change first and a body animation second. Shown state,
 * focus and node activity are set at once on show, while on hide the node stays active until the
 * shrink ends. Each transition first kills the tween under the popup's id, so a grow and a shrink
 * never run on the body together. Completion callbacks hold the popup weakly and do nothing once
 * it is gone.
 */
#include "core/BasePopup.h"

#include "core/AspectRatioScaler.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

std::string BasePopup::TweenIdFor(const engine::Node* obj) {
  // The id comes from the node's instance id, so popups with the same name don't kill each other's
  // tweens; a null node gives "Anim0".
  return "Anim" + std::to_string(obj ? obj->InstanceId() : 0);
}

void BasePopup::Awake() {
  engine::Weak<BasePopup> self(this);
  SetEvent(btnClose.Get(), [self] {
    if (auto* p = self.Get()) p->OnHideClick();
  });
}

void BasePopup::OnHideClick() { Hide(); }

engine::ui::Button* BasePopup::CloseButtonAs(std::string name) {
  engine::ui::Button* button = btnClose.Get();
  if (button) button->gameObject()->SetName(std::move(name));
  return button;
}

void BasePopup::OnDestroy() { engine::Tweens::Kill(TweenId()); }

engine::ui::RectTransform* BasePopup::MainRect() const {
  engine::Node* panel = mainPanel.Get();
  return panel ? panel->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void BasePopup::StopTransition(bool isShow) {
  ScreenUI::StopTransition(isShow);
  // A killed grow leaves the body somewhere between scale 0 and full, so it is reset here, but
  // only if a tween was really running.
  if (engine::Tweens::Kill(TweenId()) > 0 && isShow) ResetMainPanel(false);
}

void BasePopup::BeginShow() {
  engine::Tweens::Kill(TweenId());
  SetIsShow(true);
  SetIsFocus(true);
  if (gameObject()) gameObject()->SetActive(true);
  if (engine::Node* panel = blackPanel.Get()) panel->SetActive(isShowBlackPanel);
}

void BasePopup::ResetMainPanel(bool resetPosition) {
  engine::ui::RectTransform* rect = MainRect();
  if (!rect) return;
  rect->SetLocalScale({1, 1});
  if (resetPosition) rect->SetLocalPosition({0, 0});
  // The refit must follow the reset to scale 1, since the scaler may set a smaller scale. It does
  // nothing on an inactive node, which is why BeginShow activates the popup first.
  if (auto* scaler = rect->gameObject()->GetComponent<AspectRatioScaler>()) scaler->UpdateRect();
}

void BasePopup::EndShow() {
  onShow.Invoke();
  onHaveFocus.Invoke(true);
}

void BasePopup::BeginHide() {
  engine::Tweens::Kill(TweenId());
  SetIsShow(false);
  SetIsFocus(false);
}

void BasePopup::CompleteHide() {
  if (gameObject()) gameObject()->SetActive(false);
  onHideDone.Invoke();
}

void BasePopup::Show() {
  BeginShow();
  ResetMainPanel(false);
  engine::ui::RectTransform* rect = MainRect();
  if (isHaveAnim && rect) {
    // Read the target before collapsing the body: it is the fitted scale, which need not be 1.
    engine::Vec2 target = rect->LocalScale();
    rect->SetLocalScale({0, 0});
    engine::Weak<BasePopup> self(this);
    engine::UiTweens::Scale(rect, target, TWEEN_TIME)
        .SetEase(engine::Ease::InQuad)
        .SetId(TweenId())
        .OnComplete([self] {
          if (auto* p = self.Get()) p->onShowDone.Invoke();
        });
  } else {
    onShowDone.Invoke();
  }
  // Runs without waiting for the animation: onShow and focus are raised as the body starts
  // growing, onShowDone when it has finished.
  EndShow();
}

void BasePopup::Hide() {
  BeginHide();
  engine::ui::RectTransform* rect = MainRect();
  if (isHaveAnim && rect) {
    engine::Weak<BasePopup> self(this);
    engine::UiTweens::Scale(rect, engine::Vec2{0, 0}, TWEEN_TIME)
        .SetEase(engine::Ease::InBack)
        .SetId(TweenId())
        .OnComplete([self] {
          if (auto* p = self.Get()) p->CompleteHide();
        });
  } else {
    // Without an animation the node is already inactive and onHideDone already raised when onHide
    // fires below.
    CompleteHide();
  }
  onHide.Invoke();
  onLostFocus.Invoke(true);
}

}  // namespace ZEV
