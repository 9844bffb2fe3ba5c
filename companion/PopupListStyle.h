#pragma once
// The style grid of the older creation form: one card per style of the backend's list, none
// marked as chosen. A tap on an open card takes the style into the form and closes the grid; a
// locked card works as on the wizard. The grid's cells grow with the canvas width.
#include <vector>

#include "backend/StyleResponse.h"
#include "core/_BasePopup.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class GridLayoutGroup;
}

namespace ZEV {

class GirlFriendStyle;

class PopupListStyle : public _BasePopup {
public:
  static PopupListStyle* Create(engine::Node* parent);

  // Rebuilds the cards from the rows, in order.
  void InitData(const StyleResponse& styles);
  // Cells and spacing for the root canvas's width.
  void ResizeGrid();
  // A closed grid stays as it is (no slide out of sight that the next show would start from).
  void Hide() override;
  void Start() override;

  const std::vector<GirlFriendStyle*>& Cards() const { return m_Cards; }

  engine::Weak<engine::Node> parentCards;
  engine::Weak<engine::Node> m_StyleTemplate;
  engine::Weak<engine::ui::GridLayoutGroup> gridLayoutGroup;
  float m_cell_sizeX = 290;
  float m_cell_sizeY = 380;
  float m_Width = 980;

private:
  std::vector<GirlFriendStyle*> m_Cards;  // copies from the node pool, under parentCards
};

}  // namespace ZEV
