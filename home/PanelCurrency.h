#pragma once
// A balance panel: the icon of one currency, the player's balance of it and an add button that
// leads to more of it (energy: the energy popup; gold: the shop). The screen group refreshes every
// panel when a balance changes, switches their add buttons off where adding makes no sense and
// flies currency icons to a panel's icon. The panel also refreshes itself whenever it becomes
// active, so a panel shown after a change never shows an old balance.
#include "core/_BaseBehaviour.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Object.h"

namespace engine {
class Node;
}

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ZEV {

class PanelCurrency : public _BaseBehaviour {
public:
  // A panel named "PanelGold" or "PanelEnergy" (others "PanelCurrency") under parent: the icon
  // "Icon", the amount "TxtValue" and the add button "BtnAdd".
  static PanelCurrency* Create(engine::Node* parent, PlayerSecret::CurrencyType type);

  // The balance of the panel's currency in the general number format.
  void UpdateView();
  // Whether the add button works; its visible part is shown or hidden alike.
  void SetActiveAddEvent(bool isActive);
  bool IsCanAddMore() const { return m_isCanAddMore; }
  // The add button's action: nothing while adding is off; energy opens the energy popup, gold the
  // shop, other currencies nothing.
  void OnClickAddMore();

  engine::ui::Image* CurrentImage() const { return m_currencyImage.Get(); }
  PlayerSecret::CurrencyType CurrentType() const { return m_currencyType; }

  engine::Weak<engine::ui::Image> m_currencyImage;
  engine::Weak<engine::Node> m_objAdd;
  PlayerSecret::CurrencyType m_currencyType = PlayerSecret::CurrencyType::gold;
  engine::Weak<engine::ui::Text> m_txtCurrencyNumber;
  engine::Weak<engine::ui::Button> m_btnAddMore;

protected:
  void Awake() override;
  void OnEnable() override;

private:
  bool m_isCanAddMore = true;
};

}  // namespace ZEV
