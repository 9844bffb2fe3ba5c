#include "companion/ScreenResultMulti.h"

#include "core/ScreenLayout.h"

namespace ZEV {

ScreenResultMulti* ScreenResultMulti::Create(engine::Node* parent) {
  return ScreenLayout::CreateScreen<ScreenResultMulti>(parent, "ScreenResultMulti", "Your pictures");
}

bool ScreenResultMulti::Init(bool, const ListImageInfo&) { return false; }

}  // namespace ZEV
