#pragma once
// One slot of the start screen's card list: its index (from 0), whether the player owns it,
// whether it shows at all and the companion in it (none for an empty slot).
#include <memory>

namespace ZEV {

class GirlFriend;

struct GFCardLineElementData {
  int index = 0;
  bool isUnlock = false;
  bool isShow = false;
  std::shared_ptr<GirlFriend> gf;
};

}  // namespace ZEV
