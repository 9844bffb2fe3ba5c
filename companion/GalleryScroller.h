#pragma once
// The data source of a gallery list (the grid of a gallery screen, or the newer screen's strip of
// one picture per row): it builds the rows from a companion's pictures and slots (GalleryRules),
// sizes them to the list's width, hands out recycled row views and tracks the selected row.
// Main thread only.
#include <memory>
#include <vector>

#include "companion/GalleryPhoto.h"
#include "companion/GalleryRules.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/ListView.h"

namespace ZEV {

class GirlFriend;

class GalleryScroller : public _BaseBehaviour, public engine::ui::IListViewDataSource {
public:
  static constexpr const char* ROW_ID = "GalleryPhoto";

  // The list view named name under parent (size and place set by the caller), with this on it.
  static GalleryScroller* Create(engine::Node* parent, std::string name, const GalleryRules::Layout& layout,
                                 engine::ui::ListView::Direction direction);

  int PhotoPerLine() const { return layout.photoPerLine; }
  // The rows for girlFriend (her pictures and slots, the next slot's price); the list reloads.
  void InitData(GirlFriend& girlFriend, GalleryPhoto::PhotoAction onClickPhotoAction);
  float GetCellSizeSelect() const;
  float GetRatio() const;
  void SetSelect(int index) { cellSelectIndex = index; }
  // The index of data among the current companion's pictures, or -1.
  void SetSelect(const std::string& data, bool forceSelect);
  void RefreshData();
  // Selection from scrolling: rows get no tap action.
  bool SelectOnScroll() const { return m_SelectOnScroll; }
  void SetSelectOnScroll(bool value) { m_SelectOnScroll = value; }
  // Every row view handed out so far gets a minimum size equal to its row's current length and
  // is marked selected exactly when it shows the selected row.
  void ApplySizesAndSelection();

  int GetNumberOfCells(engine::ui::ListView& list) override;
  float GetCellViewSize(engine::ui::ListView& list, int dataIndex) override;
  engine::ui::ListCellView* GetCellView(engine::ui::ListView& list, int dataIndex) override;
  void OnCellViewVisibilityChanged(GalleryPhoto& row);

  engine::ui::ListView* List() const { return scrollerGFs.Get(); }
  const std::vector<GalleryRules::Row>& Rows() const { return _dataPhotoList; }

  GalleryRules::Layout layout;
  engine::Weak<engine::ui::ListView> scrollerGFs;
  int cellSelectIndex = -1;
  std::vector<engine::Weak<GalleryPhoto>> Cells;
  std::vector<GalleryRules::Row> _dataPhotoList;
  GalleryPhoto::PhotoAction onClickPhotoAction;

protected:
  void Start() override;

private:
  void Attach(engine::ui::ListView& list);

  bool m_SelectOnScroll = false;
  engine::ui::ListView::CellMaker m_MakeRow;
};

}  // namespace ZEV
