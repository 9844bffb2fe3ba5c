#pragma once
// Offered when a new look would need a gallery slot the companion does not own and the next slot
// has a price: buy the slot (the popup closes once it is hers; the player then asks for the new
// look again), close, or go to the gallery.
#include "core/BasePopup.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class EconomyCurrency;
class PanelCostView;

class PopupGalleryFullSlot : public BasePopup {
public:
  // A hidden popup "PopupGalleryFullSlot" under parent: "MainPanel" with the text, the price
  // "CostAddSlot", "BtnAddSlot", "BtnBack" (the gallery) and "BtnBack2" (close).
  static PopupGalleryFullSlot* Create(engine::Node* parent);

  void setValue(const EconomyCurrency& economyCurrency);
  // Buys the current companion's next slot through the gallery screen in use.
  void OnAddSlotClickEvent();

  engine::Weak<engine::ui::Button> btnBack, btnBack2, btnAddSlot;
  engine::Weak<PanelCostView> costAddSlot;

protected:
  void Start() override;
};

}  // namespace ZEV
