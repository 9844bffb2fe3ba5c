#pragma once
// Base of the controls: interactable (its own flag and every CanvasGroup above), pointer states
// (normal, highlighted, pressed, selected, disabled) and a colour tint on the target graphic.
#include "engine/kernel/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  // The own flag, and no CanvasGroup above says otherwise.
  bool IsInteractable() const;
  State CurrentState() const;

  RectTransform* GetRectTransform() const;

  Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

  // Re-applies the state tint (after changing colors or a CanvasGroup's interactable).
  void ApplyTint();

  Transition transition = Transition::ColorTint;
  ColorBlock colors;

protected:
  bool IsPressed() const { return m_Pressed; }
  bool IsFocused() const { return m_Selected; }

private:
  Weak<Graphic> m_TargetGraphic;
  bool m_Interactable = true;
  bool m_Pressed = false;
  bool m_Hovered = false;
  bool m_Selected = false;
};

}  // namespace engine::ui
