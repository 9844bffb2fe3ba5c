/*
 * Makes a suggestion button whose component carries the text and id for its owner to read. This
 * code binds no tap action.
 */
#include "companion/PromptSuggest.h"

#include "core/ScreenLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZEV {

PromptSuggest* PromptSuggest::Create(engine::Node* parent, std::string id, std::string content, bool isClear) {
  // The button takes copies of id and content, as both are moved into the chip further down.
  engine::ui::Button* button = ScreenLayout::AddButton(parent, "Chip_" + id, content, {0, 0}, {300, 90});
  if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(ScreenLayout::PANEL);
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
    text->SetColor(ScreenLayout::INK);
    text->SetFontSize(30);
  }
  auto* chip = button->gameObject()->AddComponent<PromptSuggest>();
  chip->id = std::move(id);
  chip->content = std::move(content);
  chip->isClear = isClear;
  chip->m_Btn = button;
  return chip;
}

engine::ui::Button* PromptSuggest::btn() {
  // Create has already set the reference, so the lookup serves a chip that was added to a node
  // another way.
  if (!m_Btn) m_Btn = gameObject()->GetComponent<engine::ui::Button>();
  return m_Btn.Get();
}

}  // namespace ZEV
