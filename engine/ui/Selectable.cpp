/*
 * Turns pointer and selection events into a tint on the target graphic. Each handler updates its
 * flag and then calls ApplyTint, which derives the state afresh from the flags and the
 * interactable checks, so the flag must be set first.
 */
#include "engine/ui/Selectable.h"

#include "engine/kernel/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Selectable::GetRectTransform() const {
  return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}

void Selectable::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return m_Interactable && CanvasGroup::EffectOn(GetNode()).interactable;
}

// The order is the priority: a control that is pressed, selected and hovered shows Pressed, then
// Selected after release. Disabled hides the flags without clearing them.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (m_Pressed) return State::Pressed;
  if (m_Selected) return State::Selected;
  if (m_Hovered) return State::Highlighted;
  return State::Normal;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  m_TargetGraphic = graphic;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* target = m_TargetGraphic.Get();
  // With Transition::None the graphic keeps whatever tint it had.
  if (!target || transition != Transition::ColorTint) return;
  Color tint = colors.normalColor;
  switch (CurrentState()) {
    case State::Normal: break;
    case State::Highlighted: tint = colors.highlightedColor; break;
    case State::Pressed: tint = colors.pressedColor; break;
    case State::Selected: tint = colors.selectedColor; break;
    case State::Disabled: tint = colors.disabledColor; break;
  }
  // Scales alpha too: 0.5 with a multiplier of 2 becomes 1.
  float m = colors.colorMultiplier;
  target->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

void Selectable::OnPointerDown(PointerEventData&) {
  m_Pressed = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  m_Pressed = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_Hovered = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_Hovered = false;
  ApplyTint();
}

void Selectable::OnSelect() {
  m_Selected = true;
  ApplyTint();
}

void Selectable::OnDeselect() {
  m_Selected = false;
  ApplyTint();
}

// Drops the pointer flags so a re-enabled control does not come back pressed or highlighted;
// selection stays until OnDeselect.
void Selectable::OnDisable() {
  m_Pressed = false;
  m_Hovered = false;
  ApplyTint();
}

}  // namespace engine::ui
