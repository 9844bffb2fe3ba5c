#pragma once
// Tween shortcuts for UI nodes. Each tween targets the component it animates, so destroying the
// node kills it, and reads its start value when it starts.
#include "engine/media/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class RectTransform;
class CanvasGroup;
class Image;
class Graphic;
}  // namespace engine::ui

namespace engine {

class UiTweens {
public:
  static Tween AnchorPos(ui::RectTransform* rect, Vec2 end, float duration);
  static Tween AnchorPosX(ui::RectTransform* rect, float end, float duration);
  static Tween AnchorPosY(ui::RectTransform* rect, float end, float duration);
  static Tween LocalMoveY(ui::RectTransform* rect, float end, float duration);
  // World (canvas space) vertical position.
  static Tween MoveY(ui::RectTransform* rect, float end, float duration);
  static Tween Move(ui::RectTransform* rect, Vec2 end, float duration);
  static Tween Scale(ui::RectTransform* rect, Vec2 end, float duration);
  static Tween Scale(ui::RectTransform* rect, float end, float duration);
  static Tween RotateZ(ui::RectTransform* rect, float degrees, float duration);
  static Tween PunchScale(ui::RectTransform* rect, Vec2 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  static Tween PunchAnchorPos(ui::RectTransform* rect, Vec2 punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
  // Moves in world space to end in `jumps` upward arcs of height power.
  static Tween Jump(ui::RectTransform* rect, Vec2 end, float power, int jumps, float duration);

  static Tween Fade(ui::CanvasGroup* group, float end, float duration);
  static Tween Fill(ui::Image* image, float end, float duration);
  static Tween ColorTo(ui::Graphic* graphic, Color end, float duration);
  static Tween Fade(ui::Graphic* graphic, float end, float duration);
};

}  // namespace engine
