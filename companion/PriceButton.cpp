/*
 * Puts together a button with a bold label in its upper half and a price view in its lower half,
 * and returns pointers to the button and the price view.
 */
#include "companion/PriceButton.h"

#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/PanelCostView.h"

namespace ZEV {

// The button is made with empty text because the label is a separate child. All offsets scale with
// size: for 440 by 160 the label is 420 by 80 at height 28.8, and the price is 264 by 64 at -35.2.
PriceButton PriceButton::Add(engine::Node* node, std::string name, std::string label, engine::Vec2 pos,
                             engine::Vec2 size) {
  PriceButton made;
  made.button = ScreenLayout::AddButton(node, std::move(name), "", pos, size);
  engine::Node* face = made.button->gameObject();
  engine::ui::Text* text = ScreenLayout::AddLabel(face, "Label", std::move(label), {0, size.y * 0.18f},
                                                  {size.x - 20, size.y * 0.5f}, ScreenLayout::BODY_FONT);
  text->SetColor(ScreenLayout::PANEL);
  text->SetFontStyle(engine::media::FontStyle::Bold);
  text->raycastTarget = false;
  made.cost = PanelCostView::Create(face, "Cost", {size.x * 0.6f, size.y * 0.4f}, ScreenLayout::SMALL_FONT);
  made.cost->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -size.y * 0.22f});
  if (engine::ui::Text* amount = made.cost->m_txtCurrencyNumber.Get()) amount->SetColor(ScreenLayout::PANEL);
  return made;
}

}  // namespace ZEV
