#pragma once
// A viewport over larger content, moved by drag and wheel. Elastic movement lets the content
// overshoot and springs it back; Clamped never lets it leave the bounds. After a drag the content
// glides on (inertia) and slows by decelerationRate per second. All motion runs in real time.
//
// normalizedPosition is (0,0) at the bottom-left of the content and (1,1) at the top-right;
// onValueChanged reports it whenever the content moves.
#include "engine/kernel/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* Content() const { return m_Content.Get(); }
  void SetContent(RectTransform* content) { m_Content = content; }
  // Null: the scroll rect's own node.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }

  Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 value);
  float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
  Vec2 Velocity() const { return m_Velocity; }
  void StopMovement() { m_Velocity = {0, 0}; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40;  // canvas units per wheel notch

  Event<Vec2> onValueChanged;

private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  void SetContentAnchoredPosition(Vec2 position);
  bool ScreenToViewport(Vec2 screen, Vec2& local) const;

  Weak<RectTransform> m_Content;
  Weak<RectTransform> m_Viewport;
  Vec2 m_Velocity{0, 0};
  bool m_Dragging = false;
  Vec2 m_PointerStartLocal{0, 0};
  Vec2 m_ContentStartPosition{0, 0};
  Vec2 m_PrevPosition{0, 0};
  Bounds m_PrevContentBounds{};
  Bounds m_PrevViewBounds{};
  bool m_HasPrev = false;
};

}  // namespace engine::ui
