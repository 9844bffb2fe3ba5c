/*
 * Feeds gallery rows to a list view and keeps track of which row is selected. InitData turns a
 * companion's pictures and slots into _dataPhotoList and reloads the list, which calls back for
 * the row count, sizes and views. GetCellView fills a new or reused GalleryPhoto from that data.
 * SetSelect changes just the index; rows pick it up when ApplySizesAndSelection runs or when they
 * are next fetched.
 */
#include "companion/GalleryScroller.h"

#include <algorithm>

#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

GalleryScroller* GalleryScroller::Create(engine::Node* parent, std::string name, const GalleryRules::Layout& layout,
                                         engine::ui::ListView::Direction direction) {
  engine::ui::ListView* list = engine::ui::CreateListView(parent, std::move(name));
  list->SetDirection(direction);
  list->GetScrollRect()->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  auto* scroller = list->GetNode()->AddComponent<GalleryScroller>();
  // Set before Attach, because once this is the data source its answers on row sizes come from the
  // layout.
  scroller->layout = layout;
  scroller->Attach(*list);
  return scroller;
}

void GalleryScroller::Attach(engine::ui::ListView& list) {
  scrollerGFs = &list;
  // A data source set earlier is left in place here; InitData is what takes the list over
  // regardless. The visibility handler below is replaced either way.
  if (!list.DataSource()) list.SetDataSource(this);
  engine::Weak<GalleryScroller> self(this);
  list.onCellViewVisibilityChanged = [self](engine::ui::ListCellView& cell) {
    GalleryScroller* scroller = self.Get();
    // The list reports its base cell type, so a cell that is not a GalleryPhoto is ignored, as is
    // a call after the scroller is gone.
    if (auto* row = dynamic_cast<GalleryPhoto*>(&cell); scroller && row) scroller->OnCellViewVisibilityChanged(*row);
  };
}

void GalleryScroller::Start() {
  if (engine::ui::ListView* list = scrollerGFs.Get()) {
    if (!list->DataSource()) Attach(*list);
    // Before InitData has run there is no data, so this gives a list with no rows.
    list->ReloadData();
  }
}

void GalleryScroller::InitData(GirlFriend& girlFriend, GalleryPhoto::PhotoAction onClickPhotoAction) {
  this->onClickPhotoAction = std::move(onClickPhotoAction);
  const int slots = girlFriend.GetSlotGallery();
  const GameConfig* config = Pool::Get<GameConfig>();
  const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
  // Looked up by the number of slots owned now. Without a config the entry is null, and the
  // trailing row then shows the no-price look.
  const EconomyIAPConfig* next = economy ? economy->GalleryCost(slots) : nullptr;
  _dataPhotoList = GalleryRules::BuildRows(layout, slots, girlFriend.listImageUrl, next);
  engine::ui::ListView* list = scrollerGFs.Get();
  if (!list) return;
  // The rows are sized by the list's width, which comes from the screen's layout.
  if (auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  list->SetDataSource(this);
  // The reload asks for sizes using cellSelectIndex, which InitData leaves as it was; set the
  // selection first if the pictures have changed.
  list->ReloadData();
}

float GalleryScroller::GetRatio() const {
  auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>();
  // A list 540 wide gives 540 / 1080 = 0.5. Callers multiply by REFERENCE_WIDTH to get the width
  // back, so a node without a rect counts as 1080 wide.
  return rect ? rect->GetRect().width / GalleryRules::REFERENCE_WIDTH : 1;
}

float GalleryScroller::GetCellSizeSelect() const {
  return GalleryRules::SelectedRowSize(layout, GetRatio() * GalleryRules::REFERENCE_WIDTH);
}

void GalleryScroller::SetSelect(const std::string& data, bool) {
  const PlayerSecret* player = Pool::Get<PlayerSecret>();
  // Without a player or a current companion this is -1, which matches no data row, since those
  // count from 0.
  cellSelectIndex = player && player->curGF ? player->curGF->IndexOfImageUrl(data) : -1;
}

void GalleryScroller::RefreshData() {
  // Works on the rows as last built; new pictures or slots need InitData, which builds
  // _dataPhotoList again.
  if (engine::ui::ListView* list = scrollerGFs.Get()) list->RefreshActiveCellViews();
}

void GalleryScroller::ApplySizesAndSelection() {
  engine::ui::ListView* list = scrollerGFs.Get();
  for (const auto& weak : Cells) {
    GalleryPhoto* row = weak.Get();
    if (!row) continue;
    // A row that has not been given data yet still has Index -1 and no size to look up. The size
    // comes from the same function the list calls, so a grown row agrees with the list's own
    // layout.
    if (list && row->Index >= 0) list->SetCellMinimumSize(*row, GetCellViewSize(*list, row->Index));
    row->SetSelect(row->Index == cellSelectIndex);
  }
}

int GalleryScroller::GetNumberOfCells(engine::ui::ListView&) { return static_cast<int>(_dataPhotoList.size()); }

float GalleryScroller::GetCellViewSize(engine::ui::ListView&, int dataIndex) {
  return GalleryRules::RowSize(layout, dataIndex, static_cast<int>(_dataPhotoList.size()), cellSelectIndex,
                               GetRatio() * GalleryRules::REFERENCE_WIDTH);
}

engine::ui::ListCellView* GalleryScroller::GetCellView(engine::ui::ListView& list, int dataIndex) {
  if (!m_MakeRow)
    m_MakeRow = [perLine = layout.photoPerLine](engine::Node* parent) -> engine::ui::ListCellView* {
      return GalleryPhoto::Create(parent, perLine);
    };
  // The cast relies on ROW_ID being used just for rows made by m_MakeRow, which are GalleryPhoto.
  auto* row = static_cast<GalleryPhoto*>(list.GetCellView(ROW_ID, m_MakeRow));
  if (!row) return nullptr;
  // The list can hand back a row it returned before, so a row is added once. Cells holds weak
  // references, so it doesn't keep rows alive.
  if (std::none_of(Cells.begin(), Cells.end(), [row](const auto& weak) { return weak.Get() == row; }))
    Cells.emplace_back(row);
  // An index outside the data still returns a row, but one left with its former content.
  if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _dataPhotoList.size()) return row;
  row->Index = dataIndex;
  row->GetNode()->SetName(GalleryRules::RowName(dataIndex));
  row->Setup(_dataPhotoList[static_cast<size_t>(dataIndex)]);
  if (!m_SelectOnScroll) row->SetupAction(onClickPhotoAction);
  // Set on each fetch, because a reused row may still carry the mark of the row it showed before.
  row->SetSelect(dataIndex == cellSelectIndex);
  return row;
}

void GalleryScroller::OnCellViewVisibilityChanged(GalleryPhoto& row) {
  // Rows that have just been switched off are skipped, so their cards aren't reloaded while out of
  // view.
  if (row.GetNode()->ActiveSelf()) row.ReloadUI();
}

}  // namespace ZEV
