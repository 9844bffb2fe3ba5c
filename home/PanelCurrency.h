#pragma once
// A currency panel: the icon of one currency and the player's balance of it, with an add button.
// Its shop link and look come with the home screens; the screen group refreshes it, turns its
// add button on and off and flies icons to it.
#include "core/_BaseBehaviour.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ZEV {

class PanelCurrency : public _BaseBehaviour {
public:
  static PanelCurrency* Create(engine::Node* parent, PlayerSecret::CurrencyType type);

  // Writes the player's balance of the panel's currency into the number label.
  void UpdateView();
  // Shows or hides the add button and records whether adding is allowed.
  void SetActiveAddEvent(bool isActive);
  bool IsCanAddMore() const { return m_isCanAddMore; }

  PlayerSecret::CurrencyType m_currencyType = PlayerSecret::CurrencyType::gold;
  engine::Weak<engine::ui::Image> m_currencyImage;
  engine::Weak<engine::ui::Text> m_txtValue;
  engine::Weak<engine::ui::Button> m_btnAdd;

private:
  bool m_isCanAddMore = true;
};

}  // namespace ZEV
