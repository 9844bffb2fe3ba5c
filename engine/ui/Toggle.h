#pragma once
// An on/off control: a click flips isOn and raises onValueChanged; the graphic (a check mark)
// shows only while on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  Graphic* CheckGraphic() const { return m_Graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;
  void Start() override { ShowState(); }

  Event<bool> onValueChanged;

private:
  void ShowState();

  Weak<Graphic> m_Graphic;
  bool m_IsOn = false;
};

}  // namespace engine::ui
