#include "companion/ScreenNewGirlFriend.h"

#include "core/ScreenLayout.h"

namespace ZEV {

ScreenNewGirlFriend* ScreenNewGirlFriend::Create(engine::Node* parent) {
  return ScreenLayout::CreateScreen<ScreenNewGirlFriend>(parent, "ScreenNewGirlFriend", "New companion");
}

}  // namespace ZEV
