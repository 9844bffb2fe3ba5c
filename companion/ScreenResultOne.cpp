#include "companion/ScreenResultOne.h"

#include "core/ScreenLayout.h"

namespace ZEV {

ScreenResultOne* ScreenResultOne::Create(engine::Node* parent) {
  return ScreenLayout::CreateScreen<ScreenResultOne>(parent, "ScreenResultOne", "Your picture");
}

bool ScreenResultOne::Init(bool, const ListImageInfo&) { return false; }

}  // namespace ZEV
