#include "companion/ScreenNewGF2.h"

#include "core/ScreenLayout.h"

namespace ZEV {

ScreenNewGF2* ScreenNewGF2::Create(engine::Node* parent) {
  return ScreenLayout::CreateScreen<ScreenNewGF2>(parent, "ScreenNewGF2", "New companion");
}

void ScreenNewGF2::InitData(const StyleResponse& styles) {
  listStyle.clear();
  if (styles.data) listStyle = styles.data->rows;
}

}  // namespace ZEV
