/*
 * Builds a price label and fills it from a price entry, a config or a plain number. The SetValue
 * overloads that end up with a price or a currency store the currency first; ShowAmount then
 * writes the text and has UpdateView pick the icon for the stored currency. Writing m_currencyType
 * directly therefore changes no picture until one of these runs.
 */
#include "home/PanelCostView.h"

#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "core/ScreenLayout.h"
#include "core/TextFormat.h"
#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"
#include "engine/io/JsonEnum.h"
#include "engine/kernel/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

PanelCostView* PanelCostView::Create(engine::Node* parent, std::string name, engine::Vec2 size, int fontSize) {
  engine::ui::RectTransform* rect = engine::ui::CreateNode(parent, std::move(name));
  rect->SetSizeDelta(size);
  engine::Node* node = rect->GetNode();
  auto* row = node->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  row->spacing = 8;
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;

  const float iconSize = size.y * 0.8f;
  engine::ui::Image* icon = ScreenLayout::AddIcon(node, "Icon", ScreenLayout::Icon::Coin, {0, 0}, {iconSize, iconSize});
  // The row controls its children's sizes, so the icon states the size it wants. With the default
  // height of 80 that is 80 * 0.8 = 64 units square, and the label below starts out 260 - 64 = 196
  // wide.
  auto* iconLayout = icon->GetNode()->AddComponent<engine::ui::LayoutElement>();
  iconLayout->SetPreferredWidth(iconSize);
  iconLayout->SetPreferredHeight(iconSize);

  engine::ui::Text* value = ScreenLayout::AddLabel(node, "TxtValue", "", {0, 0}, {size.x - iconSize, size.y}, fontSize);
  value->SetFontStyle(engine::media::FontStyle::Bold);

  auto* view = node->AddComponent<PanelCostView>();
  view->m_currencyImage = icon;
  view->m_txtCurrencyNumber = value;
  return view;
}

void PanelCostView::ShowAmount(const std::string& number) {
  // simpleFormat is read only here, so changing it shows with the next SetValue, not at once.
  if (engine::ui::Text* label = m_txtCurrencyNumber.Get()) label->SetText(simpleFormat ? number : "x" + number);
  UpdateView();
}

void PanelCostView::SetValue(const EconomyIAPConfig* config, PlayerSecret::CurrencyType type) {
  const EconomyCurrency* price = config ? config->FindPrice(type) : nullptr;
  if (!price) {
    // A type without an enum name is logged as "currency".
    engine::Log::Error("Not found " + std::string(engine::EnumName(type).value_or("currency")));
    return;
  }
  SetValue(*price);
}

void PanelCostView::SetValue(const EconomyCurrency& price) {
  m_currencyType = price.currency;
  ShowAmount(TextFormat::General(price.value));
}

void PanelCostView::SetValue(const EconomyIAPConfig* config) {
  // A missing price is silent here, unlike in the overload with a type: the old amount and icon
  // stay.
  const EconomyCurrency* price = config ? config->FirstPrice() : nullptr;
  if (price) SetValue(*price);
}

void PanelCostView::SetValue(PlayerSecret::CurrencyType type, int value) {
  m_currencyType = type;
  ShowAmount(std::to_string(value));
}

void PanelCostView::SetValue(int value) { ShowAmount(std::to_string(value)); }

void PanelCostView::UpdateView() {
  engine::ui::Image* icon = m_currencyImage.Get();
  if (!icon) return;
  const GameConfig* config = Config();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  // Stays null without the economy config and for currencies other than gold and energy. The
  // icon's node is then switched off; the next call that finds a picture switches it on again.
  std::shared_ptr<engine::media::Sprite> sprite;
  if (economy && m_currencyType == PlayerSecret::CurrencyType::gold) sprite = economy->spr_currencyCoin;
  if (economy && m_currencyType == PlayerSecret::CurrencyType::energy) sprite = economy->spr_currencyEnergy;
  icon->SetSprite(sprite);
  // An image without a picture would draw a plain box: no picture, no icon.
  SetActive(icon->GetNode(), sprite != nullptr);
}

}  // namespace ZEV
