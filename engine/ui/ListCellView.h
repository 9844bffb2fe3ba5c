#pragma once
// One row view of a ListView. The list places it, remembers which row it shows and parks it,
// inactive, when it scrolls out of view, so one view serves many rows over time.
#include <string>

#include "engine/kernel/Component.h"

namespace engine::ui {

class ListCellView : public Component {
public:
  // Shows the current data of the row it is set up for again (ListView::RefreshActiveCellViews).
  virtual void RefreshCellView() {}

  // The row shown; -1 while parked.
  int dataIndex = -1;
  // Which maker the view came from: a parked view is only reused for the same identifier.
  std::string cellIdentifier;
};

}  // namespace engine::ui
