/*
 * Builds the common pieces of the game's screens in code: roots, backgrounds, titles, buttons,
 * labels, icons, popup frames and the currency bar. Small helpers create a node through the UI
 * factory and then set its anchors, size and colours; the larger ones combine them. The functions
 * keep no state, and the nodes they make hang under the parent given. The hidden variants build
 * the whole tree first and switch it off last, so the caller has to activate it.
 */
#include "core/ScreenLayout.h"

#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/PanelCurrency.h"

namespace ZEV {

using engine::ui::RectTransform;

// Screens and popups both start from this root, so code that looks for a CanvasGroup on either
// finds one.
engine::ui::RectTransform* ScreenLayout::MakeScreenNode(engine::Node* parent, std::string name) {
  RectTransform* rect = engine::ui::CreateStretchedNode(parent, std::move(name));
  rect->GetNode()->AddComponent<engine::ui::CanvasGroup>();
  return rect;
}

// Anchored to both bottom corners, so the strip follows the parent's width (size delta 0) while
// its height stays fixed. The pivot on the bottom edge makes it grow upwards.
engine::ui::RectTransform* ScreenLayout::AddBottomStrip(engine::Node* parent, std::string name, float height) {
  RectTransform* rect = engine::ui::CreateNode(parent, std::move(name));
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

engine::ui::Image* ScreenLayout::AddBackground(engine::Node* node, engine::Color color) {
  engine::ui::Image* image = engine::ui::CreateImage(node, "Background", color);
  image->GetRectTransform()->Stretch();
  // Siblings are drawn in order, so being first keeps the background behind content that was added
  // before it.
  image->GetRectTransform()->SetAsFirstSibling();
  return image;
}

engine::ui::Text* ScreenLayout::AddTitle(engine::Node* node, std::string text) {
  engine::ui::Image* bar = engine::ui::CreateImage(node, "TitleBar", PANEL);
  RectTransform* barRect = bar->GetRectTransform();
  barRect->SetAnchors({0, 1}, {1, 1});
  barRect->SetPivot({0.5f, 1});
  barRect->SetAnchoredPosition({0, 0});
  barRect->SetSizeDelta({0, TITLE_HEIGHT});
  // The bar and its text take no pointer input, so they can't block a control beneath them.
  bar->raycastTarget = false;
  engine::ui::Text* title = engine::ui::CreateText(bar->GetNode(), "Title", std::move(text), TITLE_FONT, INK);
  title->GetRectTransform()->Stretch();
  title->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  title->SetFontStyle(engine::media::FontStyle::Bold);
  title->raycastTarget = false;
  return title;
}

// Creates the primary style: accent fill with bold text in the panel colour. Other styles call
// this and recolour the result.
engine::ui::Button* ScreenLayout::AddButton(engine::Node* node, std::string name, std::string label,
                                            engine::Vec2 pos, engine::Vec2 size) {
  engine::ui::Button* button = engine::ui::CreateButton(node, std::move(name), std::move(label), BODY_FONT);
  RectTransform* rect = button->GetRectTransform();
  rect->SetSizeDelta(size);
  // The position is relative to the anchors the factory gave; a caller that changes the anchors
  // must set the position again.
  rect->SetAnchoredPosition(pos);
  if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
    image->SetColor(ACCENT);
    image->SetCornerRadius(BUTTON_RADIUS);
  }
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
    text->SetColor(PANEL);
    text->SetFontStyle(engine::media::FontStyle::Bold);
  }
  return button;
}

// size is the box in which the text is centred, not a measure of the text; FitOnOneLine can shrink
// a text that is too long for it.
engine::ui::Text* ScreenLayout::AddLabel(engine::Node* node, std::string name, std::string text, engine::Vec2 pos,
                                         engine::Vec2 size, int fontSize) {
  engine::ui::Text* label = engine::ui::CreateText(node, std::move(name), std::move(text), fontSize, INK);
  label->GetRectTransform()->SetSizeDelta(size);
  label->GetRectTransform()->SetAnchoredPosition(pos);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label->raycastTarget = false;
  return label;
}

engine::ui::Button* ScreenLayout::AddBackButton(engine::Node* node) {
  // The position is only a filler, as the real one depends on the anchors set next.
  engine::ui::Button* back = AddButton(node, "BtnBack", "Back", {0, 0}, {220, 120});
  back->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
  // Measured from the top left corner. With a centred pivot, the 220 x 120 button starts 150 - 110
  // = 40 from the left and 90 - 60 = 30 from the top.
  back->GetRectTransform()->SetAnchoredPosition({150, -90});
  return back;
}

engine::ui::InputField* ScreenLayout::AddInputField(engine::Node* node, std::string name, std::string hint,
                                                   engine::Vec2 pos, engine::Vec2 size) {
  engine::ui::InputField* field = engine::ui::CreateInputField(node, std::move(name), std::move(hint), BODY_FONT);
  field->GetRectTransform()->SetSizeDelta(size);
  field->GetRectTransform()->SetAnchoredPosition(pos);
  return field;
}

// Lowers the font size one step at a time until the text fits on a single line. It stops at
// minSize even if the text still doesn't fit, and never enlarges: from 40 with a minimum of 28 it
// takes at most 12 steps. The size and text must be set before the call, as a later change isn't
// refitted.
void ScreenLayout::FitOnOneLine(engine::ui::Text* text, int minSize) {
  if (!text) return;
  while ((text->IsOverflowing() || text->CurrentLayout().lines.size() > 1) && text->FontSize() > minSize)
    text->SetFontSize(text->FontSize() - 1);
}

// The creation order is the drawing order: the backdrop covers the whole screen and the body lies
// above it. The returned pointers refer to nodes under node and are valid only as long as those
// exist.
ScreenLayout::PopupParts ScreenLayout::MakePopupFrame(engine::Node* node, std::string title, engine::Vec2 bodySize) {
  PopupParts parts;
  engine::ui::Image* backdrop = engine::ui::CreateImage(node, "BlackPanel", BACKDROP);
  backdrop->GetRectTransform()->Stretch();
  parts.blackPanel = backdrop->GetNode();

  engine::ui::Image* body = engine::ui::CreateImage(node, "MainPanel", PANEL);
  body->GetRectTransform()->SetSizeDelta(bodySize);
  body->SetCornerRadius(CORNER_RADIUS);
  parts.mainPanel = body->GetNode();

  parts.title = engine::ui::CreateText(parts.mainPanel, "Title", std::move(title), TITLE_FONT, INK);
  RectTransform* titleRect = parts.title->GetRectTransform();
  titleRect->SetAnchors({0, 1}, {1, 1});
  titleRect->SetPivot({0.5f, 1});
  titleRect->SetAnchoredPosition({0, -30});
  // The width is the body's less 200, which leaves 100 free on each side and keeps a long title
  // away from the close button's corner.
  titleRect->SetSizeDelta({-200, 120});
  parts.title->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  parts.title->SetFontStyle(engine::media::FontStyle::Bold);
  parts.title->raycastTarget = false;

  parts.btnClose = AddIconButton(parts.mainPanel, "BtnClose", Icon::Close, {-24, -24});
  RectTransform* closeRect = parts.btnClose->GetRectTransform();
  closeRect->SetAnchors({1, 1}, {1, 1});
  // With the pivot in the button's own top right corner, the 24 units are the gap between the two
  // corners, whatever the button's size.
  closeRect->SetPivot({1, 1});
  closeRect->SetAnchoredPosition({-24, -24});

  parts.content = engine::ui::CreateStretchedNode(parts.mainPanel, "Content");
  // 30 is the title's offset from the top, 120 its height and 20 the gap below, so these must
  // change together with the title's values. A body of 800 x 900 leaves 720 x 690 for the content.
  parts.content->SetOffsetMax({-40, -(30 + 120 + 20)});
  parts.content->SetOffsetMin({40, 40});
  return parts;
}

engine::Node* ScreenLayout::MakeHiddenScreen(engine::Node* parent, std::string name, std::string title) {
  engine::Node* node = MakeScreenNode(parent, std::move(name))->GetNode();
  AddBackground(node);
  AddTitle(node, std::move(title));
  // Comes after the children are in place; content the caller adds later also stays hidden until
  // the node is activated.
  node->SetActive(false);
  return node;
}

engine::Node* ScreenLayout::MakeHiddenPopup(engine::Node* parent, std::string name, std::string title,
                                            engine::Vec2 bodySize, PopupParts& parts) {
  engine::Node* node = MakeScreenNode(parent, std::move(name))->GetNode();
  parts = MakePopupFrame(node, std::move(title), bodySize);
  node->SetActive(false);
  return node;
}

engine::ui::Image* ScreenLayout::AddIcon(engine::Node* node, std::string name, Icon icon, engine::Vec2 pos,
                                        engine::Vec2 size, engine::Color color) {
  engine::ui::Image* image = engine::ui::CreateImage(node, std::move(name), color);
  image->SetSprite(IconSprite(icon));
  // Keeps the icon's proportions when size isn't square.
  image->preserveAspect = true;
  // Lets a click on the icon reach the button around it.
  image->raycastTarget = false;
  image->GetRectTransform()->SetSizeDelta(size);
  image->GetRectTransform()->SetAnchoredPosition(pos);
  return image;
}

engine::ui::Button* ScreenLayout::AddIconButton(engine::Node* node, std::string name, Icon icon, engine::Vec2 pos,
                                                engine::Vec2 size, engine::Color fill, engine::Color iconColor) {
  engine::ui::Button* button = engine::ui::CreateButton(node, std::move(name), "", BODY_FONT);
  RectTransform* rect = button->GetRectTransform();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  // Used without a check, so this relies on CreateButton placing an Image on the button's own
  // node.
  auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
  image->SetColor(fill);
  // Half the shorter side rounds the ends fully: 96 x 96 becomes a circle, 200 x 100 a pill with
  // radius 50.
  image->SetCornerRadius(std::min(size.x, size.y) * 0.5f);
  AddIcon(button->gameObject(), "Icon", icon, {0, 0}, size * 0.5f, iconColor);
  return button;
}

engine::ui::Button* ScreenLayout::AddSecondaryButton(engine::Node* node, std::string name, std::string label,
                                                     engine::Vec2 pos, engine::Vec2 size, bool isDanger) {
  engine::ui::Button* button = AddButton(node, std::move(name), std::move(label), pos, size);
  // Runs after AddButton has applied the accent style, and replaces only the colours; radius and
  // bold text remain.
  if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(isDanger ? DANGER : SOFT);
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) text->SetColor(isDanger ? PANEL : INK);
  return button;
}

// Hangs one SPACING below the title bar, so it belongs on a screen that has one. The width is the
// parent's less 80, a margin of 40 on each side.
engine::Node* ScreenLayout::AddCurrencyBar(engine::Node* node) {
  RectTransform* bar = engine::ui::CreateNode(node, "TopBar");
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetAnchoredPosition({0, -(TITLE_HEIGHT + SPACING)});
  bar->SetSizeDelta({-2 * 40.0f, 110});
  PanelCurrency* gold = PanelCurrency::Create(bar->GetNode(), PlayerSecret::CurrencyType::gold);
  PanelCurrency* energy = PanelCurrency::Create(bar->GetNode(), PlayerSecret::CurrencyType::energy);
  // side serves as both anchor and pivot, so each panel lies flush with its edge and inside the
  // bar: 0 puts gold at the left, 1 puts energy at the right.
  for (auto [panel, side] : {std::pair{gold, 0.0f}, std::pair{energy, 1.0f}}) {
    RectTransform* rect = panel->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchors({side, 0.5f}, {side, 0.5f});
    rect->SetPivot({side, 0.5f});
    rect->SetAnchoredPosition({0, 0});
  }
  return bar->GetNode();
}

}  // namespace ZEV
