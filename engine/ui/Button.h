#pragma once
// A control that raises onClick when clicked while interactable. Screens bind it with
// onClick.SetListener(...), which replaces every listener, so re-binding never doubles a call.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
  void OnPointerClick(PointerEventData& data) override;
  // Clicks it from code (same checks as a pointer click).
  void Press();

  Event<> onClick;
};

}  // namespace engine::ui
