#pragma once
// A price label: a currency icon and an amount ("x20", or "20" with simpleFormat), on the buttons
// and cards that sell something. The icon follows the shown currency: the coin for gold, the
// energy icon for energy, none for any other currency (rewarded advert, vCoin, usd).
#include <string>

#include "core/_BaseBehaviour.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Vec2.h"

namespace engine {
class Node;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ZEV {

class EconomyCurrency;
class EconomyIAPConfig;

class PanelCostView : public _BaseBehaviour {
public:
  // A cost view named name under parent, size canvas units: the icon "Icon" and the amount
  // "TxtValue" side by side, centred.
  static PanelCostView* Create(engine::Node* parent, std::string name, engine::Vec2 size = {260, 80},
                               int fontSize = 42);

  // The first price of config in that currency; without one, logs "Not found " and the
  // currency's name and changes nothing.
  void SetValue(const EconomyIAPConfig* config, PlayerSecret::CurrencyType type);
  void SetValue(const EconomyCurrency& price);
  // The first price of config; nothing when config is missing or has no price.
  void SetValue(const EconomyIAPConfig* config);
  void SetValue(PlayerSecret::CurrencyType type, int value);
  // The amount only; the currency stays.
  void SetValue(int value);
  // The icon of the current currency.
  void UpdateView();

  PlayerSecret::CurrencyType CurrentType() const { return m_currencyType; }

  bool simpleFormat = false;
  engine::Weak<engine::ui::Image> m_currencyImage;
  PlayerSecret::CurrencyType m_currencyType = PlayerSecret::CurrencyType::gold;
  engine::Weak<engine::ui::Text> m_txtCurrencyNumber;

private:
  void ShowAmount(const std::string& number);
};

}  // namespace ZEV
