#pragma once
// One slot of a card row: the companion's card, or the add button of an empty slot (free when
// owned, priced in a currency or in a rewarded advert otherwise), or the gate button that asks for
// an advert before the next companion. Setup shows exactly one of these for the slot's data.
#include <functional>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Vec2.h"
#include "home/GFCardLineElementData.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class EconomyIAPConfig;
class GirlFriendCard;

class GFCardLineElement : public _BaseBehaviour {
public:
  using SlotEvent = std::function<void(const GFCardLineElementData&)>;

  // An element named name of size under parent, with "AddNewBtn" ("AddNewFree", "AddNewCost"
  // holding "AddNewByAds" and "AddNewByCurrency/CostNewGF"), "WatchAdsBtn" and the card "GFCard".
  static GFCardLineElement* Create(engine::Node* parent, std::string name, engine::Vec2 size);

  void Setup(const GFCardLineElementData& data, SlotEvent onAddNewBtnEvent, SlotEvent onWatchAdsBtnEvent);
  // Stops the add and gate buttons' tweens and punches their scale.
  void PlayAskForUnlockEffect();

  const GFCardLineElementData& Data() const { return m_Data; }
  const SlotEvent& OnAddNewBtnEvent() const { return m_OnAddNewBtnEvent; }
  const SlotEvent& OnWatchAdsBtnEvent() const { return m_OnWatchAdsBtnEvent; }

  engine::Weak<engine::ui::Button> AddNewBtn;
  engine::Weak<engine::Node> AddNewFree;
  engine::Weak<engine::Node> AddNewCost;
  engine::Weak<engine::Node> AddNewByAds;
  engine::Weak<engine::Node> AddNewByCurrency;
  engine::Weak<engine::ui::Text> costNewGF;
  engine::Weak<engine::ui::Button> WatchAdsBtn;
  engine::Weak<GirlFriendCard> GFCard;

private:
  void BindButtons();
  void ShowPrice(const EconomyIAPConfig& price);

  GFCardLineElementData m_Data;
  SlotEvent m_OnAddNewBtnEvent;
  SlotEvent m_OnWatchAdsBtnEvent;
};

}  // namespace ZEV
