/*
 * Keeps the check graphic enabled exactly as the flag says, through ShowState after each change;
 * the graphic is updated before listeners run, so they see the new state.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (m_IsOn == on) return;
  m_IsOn = on;
  ShowState();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  m_IsOn = on;
  ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  m_Graphic = graphic;
  ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!m_IsOn);
}

void Toggle::ShowState() {
  if (Graphic* g = m_Graphic.Get()) g->SetEnabled(m_IsOn);
}

}  // namespace engine::ui
