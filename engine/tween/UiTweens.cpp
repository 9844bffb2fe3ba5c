/*
 * Makes tweens for UI components out of a getter and a setter that hold the component's raw
 * pointer. Shortcut wraps Tweens::To, while the punches and the jump repeat its two steps by hand:
 * a null component gives a dead handle, and SetTarget ties the tween to the component. That tie
 * matters, because TweenCore checks the target before it renders; without it the setter would run
 * on a destroyed component.
 */
#include "engine/tween/UiTweens.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
using ui::RectTransform;

// A missing component gives a dead handle, like a tween with no system.
template <typename C, typename T, typename G, typename S>
Tween Shortcut(C* target, G getter, S setter, T end, float duration) {
  if (!target) return Tween();
  // SetTarget returns a reference to the temporary handle, so the result has to be returned by
  // value, as here.
  return Tweens::To(std::move(getter), std::move(setter), end, duration).SetTarget(target);
}
}  // namespace

Tween UiTweens::AnchorPos(RectTransform* r, Vec2 end, float duration) {
  return Shortcut(r, [r] { return r->AnchoredPosition(); }, [r](const Vec2& v) { r->SetAnchoredPosition(v); }, end,
                  duration);
}

// The setter reads the other axis afresh on each call, so an X and a Y tween can run on the same
// rect together; a y captured at the start would undo the other tween's moves.
Tween UiTweens::AnchorPosX(RectTransform* r, float end, float duration) {
  return Shortcut(
      r, [r] { return r->AnchoredPosition().x; },
      [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, end, duration);
}

Tween UiTweens::AnchorPosY(RectTransform* r, float end, float duration) {
  return Shortcut(
      r, [r] { return r->AnchoredPosition().y; },
      [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, end, duration);
}

Tween UiTweens::LocalMoveY(RectTransform* r, float end, float duration) {
  return Shortcut(
      r, [r] { return r->LocalPosition().y; }, [r](float y) { r->SetLocalPosition({r->LocalPosition().x, y}); },
      end, duration);
}

Tween UiTweens::MoveY(RectTransform* r, float end, float duration) {
  return Shortcut(
      r, [r] { return r->WorldPosition().y; }, [r](float y) { r->SetWorldPosition({r->WorldPosition().x, y}); },
      end, duration);
}

Tween UiTweens::Move(RectTransform* r, Vec2 end, float duration) {
  return Shortcut(r, [r] { return r->WorldPosition(); }, [r](const Vec2& p) { r->SetWorldPosition(p); }, end,
                  duration);
}

Tween UiTweens::Scale(RectTransform* r, Vec2 end, float duration) {
  return Shortcut(r, [r] { return r->LocalScale(); }, [r](const Vec2& s) { r->SetLocalScale(s); }, end, duration);
}

Tween UiTweens::Scale(RectTransform* r, float end, float duration) { return Scale(r, Vec2{end, end}, duration); }

// The angle is tweened as a plain number with no wrap: if it reads 350, an end of 10 turns back by
// 340 degrees, not on by 20.
Tween UiTweens::RotateZ(RectTransform* r, float degrees, float duration) {
  return Shortcut(r, [r] { return r->RotationZ(); }, [r](float d) { r->SetRotationZ(d); }, degrees, duration);
}

// punch is an offset, not an end value: 0.2 on a scale of 1 swings by up to 0.2 around 1 and comes
// back to 1.
Tween UiTweens::PunchScale(RectTransform* r, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!r) return Tween();
  return Tweens::Punch([r] { return r->LocalScale(); }, [r](const Vec2& s) { r->SetLocalScale(s); }, punch,
                       duration, vibrato, elasticity)
      .SetTarget(r);
}

Tween UiTweens::PunchAnchorPos(RectTransform* r, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!r) return Tween();
  return Tweens::Punch([r] { return r->AnchoredPosition(); }, [r](const Vec2& p) { r->SetAnchoredPosition(p); },
                       punch, duration, vibrato, elasticity)
      .SetTarget(r);
}

Tween UiTweens::Jump(RectTransform* r, Vec2 end, float power, int jumps, float duration) {
  if (!r) return Tween();
  return Tweens::Jump([r] { return r->WorldPosition(); }, [r](const Vec2& p) { r->SetWorldPosition(p); }, end,
                      Vec2{0, power}, jumps, duration)
      .SetTarget(r);
}

Tween UiTweens::Fade(ui::CanvasGroup* g, float end, float duration) {
  return Shortcut(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration);
}

Tween UiTweens::Fill(ui::Image* image, float end, float duration) {
  return Shortcut(image, [image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end,
                  duration);
}

Tween UiTweens::ColorTo(ui::Graphic* graphic, Color end, float duration) {
  // Colour has no vector arithmetic: tween a 0..1 progress and blend from the colour at start.
  auto from = std::make_shared<Color>();
  // Both lambdas share the one Color that from points to: the getter fills it when the tween
  // starts and the setter blends from it, so at t 0.25 a quarter of the change is done. With a
  // Color captured by value, the setter would never see what the getter stored.
  return Shortcut(
      graphic,
      [graphic, from] {
        *from = graphic->GetColor();
        return 0.0f;
      },
      [graphic, from, end](float t) { graphic->SetColor(Color::Lerp(*from, end, t)); }, 1.0f, duration);
}

Tween UiTweens::Fade(ui::Graphic* graphic, float end, float duration) {
  return Shortcut(graphic, [graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, end,
                  duration);
}

}  // namespace engine
