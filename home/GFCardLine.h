#pragma once
// A row of the start screen's card list: two slots side by side. The list reuses a row for other
// rows as it scrolls; RefreshCellView sets both slots up again from the data they hold.
#include "engine/kernel/Object.h"
#include "engine/ui/ListCellView.h"
#include "home/GFCardLineElementData.h"

namespace ZEV {

class GFCardLineElement;

class GFCardLine : public engine::ui::ListCellView {
public:
  static constexpr float WIDTH = 1080;

  // A row under parent, rowHeight tall, with the slots "GFCard1" (left) and "GFCard2" (right).
  static GFCardLine* Create(engine::Node* parent, float rowHeight);

  void Setup(const GFCardLineElementData& data1, const GFCardLineElementData& data2);
  void RefreshCellView() override;
  void PlayAskForUnlockEffect();

  // A slot's add button: the start screen's add-slot decision for that slot.
  static void OnAddNewGirlFriendEvent(const GFCardLineElementData& data);
  // The gate: a rewarded advert, then the add buttons (Algorithms of the start screen).
  void OnWatchAdsBtnEvent(const GFCardLineElementData& data);

  engine::Weak<GFCardLineElement> GFCard1;
  engine::Weak<GFCardLineElement> GFCard2;
};

}  // namespace ZEV
