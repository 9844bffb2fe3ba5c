#pragma once
// What a ListView asks of the code that owns its rows: how many there are, how long each is along
// the scroll axis, and the view that shows one of them. The view is taken from the list
// (ListView::GetCellView), so views the list has scrolled away are reused.
namespace engine::ui {

class ListCellView;
class ListView;

class IListViewDataSource {
public:
  virtual ~IListViewDataSource() = default;
  virtual int GetNumberOfCells(ListView& list) = 0;
  // The row's length along the scroll axis, in canvas units (below 0 counts as 0).
  virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
  // The view for the row, set up to show it. Null leaves the row empty (logged).
  virtual ListCellView* GetCellView(ListView& list, int dataIndex) = 0;
};

}  // namespace engine::ui
