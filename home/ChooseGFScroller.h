#pragma once
// The start screen's card list: the data source of a virtualised list whose rows hold two slots.
// With S owned slots (never fewer than 2) there are ceil((S + 1) / 2) rows: the S owned slots
// first, then the one visible unowned slot (index S); when S is even the last row's right slot
// exists but does not show. Slot i holds the i-th companion, if any.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/IListViewDataSource.h"
#include "home/GFCardLineElementData.h"

namespace engine::ui {
class ListView;
}

namespace ZEV {

class GirlFriend;

class ChooseGFScroller : public _BaseBehaviour, public engine::ui::IListViewDataSource {
public:
  using Row = std::array<GFCardLineElementData, 2>;
  using GirlFriendList = std::vector<std::shared_ptr<GirlFriend>>;
  static constexpr const char* ROW_ID = "GFCardLine";

  // The list view "Scroller" under parent (size and place set by the caller), with this on it.
  static ChooseGFScroller* Create(engine::Node* parent);

  // The rows for `slots` owned slots over the companions, by the invariant above.
  static std::vector<Row> BuildRows(int slots, const GirlFriendList& list);
  // The index-th companion, or none when the index is outside the list.
  static std::shared_ptr<GirlFriend> GetGF(const GirlFriendList& list, int index);

  // With as many companions as at the last rebuild (and at least one), only the rows in view
  // show their data again; otherwise the rows are rebuilt.
  void InitData(const GirlFriendList& list);
  // Rebuilds the rows from the player's slot count, reloads the list and scrolls to the top.
  void ReloadData(const GirlFriendList& list);
  void RefreshVisibleRows();
  // The punch on the add and gate buttons of every row in view.
  void PlayAskForUnlockEffect();

  int GetNumberOfCells(engine::ui::ListView& list) override;
  float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
  engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex) override;

  engine::Weak<engine::ui::ListView> scrollerGFs;
  float cellSize = 600;
  std::vector<Row> _dataGFList;
  GirlFriendList m_ListGF;

private:
  std::function<engine::ui::ListCellView*(engine::Node*)> m_MakeRow;
};

}  // namespace ZEV
