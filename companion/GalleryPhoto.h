#pragma once
// One row of the gallery list: a fixed number of picture cards, or one slot panel standing for an
// empty owned slot, a free slot or the next slot for sale. A slot tap fills an owned or free slot
// with a new look and buys a priced one through the gallery screen in use.
#include <functional>
#include <vector>

#include "companion/GalleryPhotoData.h"
#include "engine/kernel/Object.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class GirlFriendPhotoCard;
class PanelCostView;

class GalleryPhoto : public engine::ui::ListCellView {
public:
  using PhotoAction = std::function<void(GirlFriendPhotoCard& card, bool isClick)>;

  // A row under parent with photoPerLine cards "Card0".. side by side and the slot panel "Slot"
  // (its looks "LockFree", "LockByCost" with the price "Cost", "NoPrice", the button
  // "BtnAddNewSlot" and the mark "SelectEmpty").
  static GalleryPhoto* Create(engine::Node* parent, int photoPerLine);

  // Shows the row's cells: the slot panel for a slot row, otherwise one picture per card.
  void Setup(const std::vector<GalleryPhotoData>& photoDatas);
  // The slot panel exactly when isEmptySlot, the cards exactly when not; the look from data.
  void SetupEmptySlot(bool isEmptySlot, const GalleryPhotoData& data);
  void SetSelect(bool isSelect);
  void ReloadUI();
  void SetupAction(PhotoAction onClickPhotoAction) { this->onClickPhotoAction = std::move(onClickPhotoAction); }
  // The slot panel's tap (Algorithms of the list: new look, buy, or the no-more-slots toast).
  void OnSlotTap();
  // Opens the creation screen (for a control bound to it).
  void AddNewGirlFriend();

  int Index = -1;
  std::vector<GirlFriendPhotoCard*> gfPhotoCard;  // children of this row, which own them
  engine::Weak<engine::Node> panelEmpty;
  engine::Weak<engine::Node> panelLockFree;
  engine::Weak<engine::Node> panelLockByCost;
  engine::Weak<engine::Node> panelNoPrice;
  engine::Weak<PanelCostView> panelCostUnlock;
  engine::Weak<engine::ui::Button> btnAddNewSlot;
  engine::Weak<engine::Node> objSelectEmpty;
  std::vector<GalleryPhotoData> m_photoDatas;
  PhotoAction onClickPhotoAction;

protected:
  void Start() override;

private:
  void Bind();
  bool m_Bound = false;
};

}  // namespace ZEV
