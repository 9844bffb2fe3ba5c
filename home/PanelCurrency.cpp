/*
 * Builds a balance panel and keeps its number in step with the player data. UpdateView reads the
 * balance afresh on each call and keeps no copy, so whoever changes a balance only has to call it
 * or activate the panel again. Clicks on the add button pass through OnClickAddMore, where the
 * flag set by SetActiveAddEvent and the panel's currency decide what opens.
 */
#include "home/PanelCurrency.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "core/TextFormat.h"
#include "core/UIGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

namespace {

constexpr engine::Vec2 SIZE{330, 110};

const char* PanelName(PlayerSecret::CurrencyType type) {
  switch (type) {
    case PlayerSecret::CurrencyType::gold: return "PanelGold";
    case PlayerSecret::CurrencyType::energy: return "PanelEnergy";
    default: return "PanelCurrency";
  }
}

}  // namespace

PanelCurrency* PanelCurrency::Create(engine::Node* parent, PlayerSecret::CurrencyType type) {
  engine::ui::Image* frame = engine::ui::CreateImage(parent, PanelName(type), ScreenLayout::PANEL);
  frame->GetRectTransform()->SetSizeDelta(SIZE);
  // Half the height, 110 * 0.5 = 55, turns the short sides into half circles.
  frame->SetCornerRadius(SIZE.y * 0.5f);
  frame->raycastTarget = false;
  engine::Node* node = frame->GetNode();

  // Gold gets the coin; every other type gets the energy icon, also those that PanelName calls
  // "PanelCurrency".
  const bool isGold = type == PlayerSecret::CurrencyType::gold;
  engine::ui::Image* icon = ScreenLayout::AddIcon(node, "Icon", isGold ? ScreenLayout::Icon::Coin : ScreenLayout::Icon::Energy,
                                                  {0, 0}, {86, 86});
  icon->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  // The anchor is the middle of the left edge, so the icon sits 55 units in, at the centre of the
  // rounded end. The amount starts at 110, where that end's square stops, and grows to the right
  // because its pivot is on its left edge.
  icon->GetRectTransform()->SetAnchoredPosition({SIZE.y * 0.5f, 0});

  engine::ui::Text* value = ScreenLayout::AddLabel(node, "TxtValue", "0", {0, 0}, {150, 90}, ScreenLayout::BODY_FONT);
  value->SetFontStyle(engine::media::FontStyle::Bold);
  value->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  value->GetRectTransform()->SetPivot({0, 0.5f});
  value->GetRectTransform()->SetAnchoredPosition({SIZE.y, 0});
  value->SetAlignment(engine::ui::TextAnchor::MiddleLeft);

  engine::ui::Button* add = ScreenLayout::AddButton(node, "BtnAdd", "+", {0, 0}, {84, 84});
  add->GetRectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
  add->GetRectTransform()->SetAnchoredPosition({-(SIZE.y * 0.5f), 0});
  // Half of the button's 84 units, which makes it a circle.
  add->gameObject()->GetComponent<engine::ui::Image>()->SetCornerRadius(42);

  auto* panel = node->AddComponent<PanelCurrency>();
  panel->m_currencyType = type;
  panel->m_currencyImage = icon;
  panel->m_txtCurrencyNumber = value;
  panel->m_btnAddMore = add;
  panel->m_objAdd = add->gameObject();
  return panel;
}

void PanelCurrency::Awake() {
  if (engine::ui::Button* add = m_btnAddMore.Get()) {
    // The listener holds the panel weakly, so a click that arrives after the panel is gone does
    // nothing.
    engine::Weak<PanelCurrency> self(this);
    add->onClick.SetListener([self] {
      if (PanelCurrency* panel = self.Get()) panel->OnClickAddMore();
    });
  }
}

void PanelCurrency::OnEnable() { UpdateView(); }

void PanelCurrency::UpdateView() {
  engine::ui::Text* label = m_txtCurrencyNumber.Get();
  PlayerSecret* player = PlayerData();
  // Without a label or player data the last text stays.
  if (!label || !player) return;
  label->SetText(TextFormat::General(player->GetCurrency(m_currencyType)));
}

void PanelCurrency::SetActiveAddEvent(bool isActive) {
  // The flag is kept besides hiding the button because OnClickAddMore is public and must refuse a
  // direct call too.
  m_isCanAddMore = isActive;
  SetActive(m_objAdd.Get(), isActive);
}

void PanelCurrency::OnClickAddMore() {
  if (!m_isCanAddMore) return;
  if (m_currencyType == PlayerSecret::CurrencyType::energy) {
    // Energy needs the UI group and does nothing without it; gold only raises an event, so this
    // panel need not know who shows the shop.
    if (UIGroup* ui = UI()) ui->ShowPopupMoreEnergy();
  } else if (m_currencyType == PlayerSecret::CurrencyType::gold) {
    EventController::RaiseEvent(EventList::GamePlay::SHOP_SCREEN, EventParam());
  }
}

}  // namespace ZEV
