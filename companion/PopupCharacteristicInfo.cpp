/*
 * Builds a popup with a name label, a card and an information block, and fills all three from one
 * persona record. Create only lays out the empty views and wires the backdrop; InitData supplies
 * the content, so it has to run before the popup has anything to show.
 */
#include "companion/PopupCharacteristicInfo.h"

#include "companion/CharacteristicInfo.h"
#include "companion/GFCharacteristic.h"
#include "core/ScreenLayout.h"
#include "data/PersonalityGF.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ZEV {

PopupCharacteristicInfo* PopupCharacteristicInfo::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupCharacteristicInfo>(parent, "PopupCharacteristicInfo", "", {960, 1050});
  engine::Node* body = popup->mainPanel.Get();
  popup->m_CharName = ScreenLayout::AddLabel(body, "CharName", "", {0, 440}, {800, 90}, ScreenLayout::TITLE_FONT);
  GFCharacteristic* card = GFCharacteristic::Create(body, "Card");
  card->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, 150});
  popup->m_Card = card;
  popup->m_Info = CharacteristicInfo::Create(body, {0, -300}, 860);
  // The backdrop closes the popup, as its close button does.
  if (engine::Node* backdrop = popup->blackPanel.Get()) {
    auto* close = backdrop->AddComponent<engine::ui::Button>();
    close->SetTargetGraphic(backdrop->GetComponent<engine::ui::Image>());
    close->onClick.AddListener([popup] { popup->Hide(); });
  }
  return popup;
}

// Each view is held weakly and tested on its own, so one that is gone is skipped while the others
// still get the data.
void PopupCharacteristicInfo::InitData(PersonalityGF& data) {
  if (engine::ui::Text* name = m_CharName.Get()) name->SetText(data.name);
  if (CharacteristicInfo* info = m_Info.Get()) info->InitData(data);
  if (GFCharacteristic* card = m_Card.Get()) card->Init(data);
}

}  // namespace ZEV
