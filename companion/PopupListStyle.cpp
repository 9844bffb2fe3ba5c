/*
 * Shows a scrolling grid of style cards, all copied from one template node. Create builds the
 * scroll view, the grid and the template; InitData then hands the card list to GirlFriendStyle to
 * rebuild, and ResizeGrid derives cell size and spacing from the canvas width.
 */
#include "companion/PopupListStyle.h"

#include "companion/CreationRules.h"
#include "companion/GirlFriendStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

PopupListStyle* PopupListStyle::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupListStyle>(parent, "PopupListStyle", "Choose a style", {1000, 1500});
  engine::ui::ScrollRect* scroll = engine::ui::CreateScrollView(popup->mainPanel.Get(), "Styles");
  auto* rect = scroll->GetNode()->GetComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({1000, 1280});
  rect->SetAnchoredPosition({0, -90});
  scroll->horizontal = false;
  engine::ui::RectTransform* content = scroll->Content();
  auto* grid = content->GetNode()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  popup->parentCards = content->GetNode();
  popup->gridLayoutGroup = grid;
  // Needs gridLayoutGroup, set just above, since ResizeGrid returns at once without it. Start runs
  // it again, in case the root canvas was not yet reachable here.
  popup->ResizeGrid();
  // The template hangs under the popup's own node and not under the scroll content, so the grid
  // does not lay it out as a card.
  popup->m_StyleTemplate = GirlFriendStyle::CreateTemplate(popup->gameObject());
  return popup;
}

void PopupListStyle::Start() { ResizeGrid(); }

void PopupListStyle::ResizeGrid() {
  engine::ui::GridLayoutGroup* grid = gridLayoutGroup.Get();
  if (!grid) return;
  const engine::ui::Canvas* canvas = MainRect() ? MainRect()->RootCanvas() : nullptr;
  // Without a root canvas the width falls back to 1080.
  const float width = canvas ? canvas->CanvasSize().x : 1080;
  const CreationRules::Grid g = CreationRules::StyleGrid(width, {m_cell_sizeX, m_cell_sizeY}, m_Width);
  grid->cellSize = g.cellSize;
  grid->spacing = g.spacing;
}

void PopupListStyle::InitData(const StyleResponse& styles) {
  GirlFriendStyle::RebuildCards(m_Cards, m_StyleTemplate.Get(), parentCards.Get(), styles);
}

void PopupListStyle::Hide() {
  if (!gameObject()->ActiveSelf()) return;
  _BasePopup::Hide();
}

}  // namespace ZEV
