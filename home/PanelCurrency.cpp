#include "home/PanelCurrency.h"

#include <cmath>
#include <string>

#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

PanelCurrency* PanelCurrency::Create(engine::Node* parent, PlayerSecret::CurrencyType type) {
  bool isGold = type == PlayerSecret::CurrencyType::gold;
  engine::ui::Image* frame =
      engine::ui::CreateImage(parent, isGold ? "PanelGold" : "PanelEnergy", ScreenLayout::PANEL);
  frame->GetRectTransform()->SetSizeDelta({300, 100});
  engine::Node* node = frame->GetNode();

  engine::ui::Image* icon = engine::ui::CreateImage(
      node, "Icon", isGold ? engine::Color{0.95f, 0.75f, 0.2f, 1} : engine::Color{0.35f, 0.7f, 0.95f, 1});
  icon->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  icon->GetRectTransform()->SetAnchoredPosition({55, 0});
  icon->GetRectTransform()->SetSizeDelta({70, 70});
  icon->raycastTarget = false;

  engine::ui::Text* value = ScreenLayout::AddLabel(node, "TxtValue", "0", {10, 0}, {140, 90}, 44);
  engine::ui::Button* add = ScreenLayout::AddButton(node, "BtnAdd", "+", {0, 0}, {80, 80});
  add->GetRectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
  add->GetRectTransform()->SetAnchoredPosition({-50, 0});

  auto* panel = node->AddComponent<PanelCurrency>();
  panel->m_currencyType = type;
  panel->m_currencyImage = icon;
  panel->m_txtValue = value;
  panel->m_btnAdd = add;
  return panel;
}

void PanelCurrency::UpdateView() {
  engine::ui::Text* label = m_txtValue.Get();
  if (!label) return;
  float balance = PlayerData()->GetCurrency(m_currencyType);
  label->SetText(std::to_string(static_cast<long long>(std::floor(balance))));
}

void PanelCurrency::SetActiveAddEvent(bool isActive) {
  m_isCanAddMore = isActive;
  if (engine::ui::Button* add = m_btnAdd.Get()) add->gameObject()->SetActive(isActive);
}

}  // namespace ZEV
