/*
 * Turns the player's slot count and companion list into rows of two cards and serves them to a
 * list view. InitData chooses between a cheap refresh and ReloadData, which copies the list,
 * builds _dataGFList and only then names this object as the view's data source. The view calls
 * back for the count, size and cell of each row, and GetCellView fills the cell from _dataGFList,
 * so the rows must be built before the view reloads.
 */
#include "home/ChooseGFScroller.h"

#include <string>

#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "home/GFCardLine.h"

namespace ZEV {

ChooseGFScroller* ChooseGFScroller::Create(engine::Node* parent) {
  engine::ui::ListView* list = engine::ui::CreateListView(parent, "Scroller");
  auto* scroller = list->GetNode()->AddComponent<ChooseGFScroller>();
  scroller->scrollerGFs = list;
  return scroller;
}

std::vector<ChooseGFScroller::Row> ChooseGFScroller::BuildRows(int slots, const GirlFriendList& list) {
  std::vector<Row> rows;
  // The bound slots + 1 makes room for the unowned slot. With 2 slots, i is 0 and 2: indexes 0 and
  // 1 are owned, 2 shows as unowned and 3 is hidden. With 3 slots the same two rows show all four.
  for (int i = 0; i < slots + 1; i += 2) {
    Row row;
    for (int k = 0; k < 2; ++k) {
      GFCardLineElementData& data = row[static_cast<size_t>(k)];
      data.index = i + k;
      data.isUnlock = data.index < slots;
      data.isShow = data.index <= slots;
      data.gf = GetGF(list, data.index);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::shared_ptr<GirlFriend> ChooseGFScroller::GetGF(const GirlFriendList& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
}

void ChooseGFScroller::InitData(const GirlFriendList& list) {
  engine::ui::ListView* view = scrollerGFs.Get();
  // The refresh leaves m_ListGF and _dataGFList as they are, so a changed slot count reaches the
  // rows only through ReloadData.
  if (view && !list.empty() && list.size() == m_ListGF.size())
    view->RefreshActiveCellViews();
  else
    ReloadData(list);
}

void ChooseGFScroller::ReloadData(const GirlFriendList& list) {
  m_ListGF = list;
  PlayerSecret* player = PlayerData();
  _dataGFList = BuildRows(player ? player->SlotGirlFriendUnlocked() : 2, m_ListGF);
  engine::ui::ListView* view = scrollerGFs.Get();
  if (!view) return;
  // The viewport's size comes from the screen's layout, which may not have run yet.
  engine::Node* screen = GetNode()->Parent() ? GetNode()->Parent() : GetNode();
  if (auto* rect = screen->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  view->SetDataSource(this);
  view->ReloadData(0);
}

void ChooseGFScroller::RefreshVisibleRows() {
  if (engine::ui::ListView* view = scrollerGFs.Get()) view->RefreshActiveCellViews();
}

void ChooseGFScroller::PlayAskForUnlockEffect() {
  engine::ui::ListView* view = scrollerGFs.Get();
  engine::ui::RectTransform* content = view ? view->Content() : nullptr;
  if (!content) return;
  for (const auto& child : content->GetNode()->Children())
    if (child->ActiveSelf())
      if (auto* line = child->GetComponent<GFCardLine>()) line->PlayAskForUnlockEffect();
}

int ChooseGFScroller::GetNumberOfCells(engine::ui::ListView&) { return static_cast<int>(_dataGFList.size()); }

float ChooseGFScroller::GetCellViewSize(engine::ui::ListView&, int) { return cellSize; }

engine::ui::ListCellView* ChooseGFScroller::GetCellView(engine::ui::ListView& list, int dataIndex) {
  // Built once and kept; it captures this, so cellSize is read when a row is made, not when the
  // function is stored.
  if (!m_MakeRow)
    m_MakeRow = [this](engine::Node* parent) -> engine::ui::ListCellView* { return GFCardLine::Create(parent, cellSize); };
  // The cast holds as long as cells under ROW_ID come from m_MakeRow, which makes GFCardLine rows.
  auto* line = static_cast<GFCardLine*>(list.GetCellView(ROW_ID, m_MakeRow));
  if (!line || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _dataGFList.size()) return line;
  line->GetNode()->SetName("GF " + std::to_string(dataIndex));
  const Row& row = _dataGFList[static_cast<size_t>(dataIndex)];
  line->Setup(row[0], row[1]);
  return line;
}

}  // namespace ZEV
