#pragma once
// The older creation form with one more button, to the persona list.
#include "companion/ScreenNewGirlFriend.h"

namespace ZEV {

class ScreenNewGFCharacteristic : public ScreenNewGirlFriend {
public:
  static ScreenNewGFCharacteristic* Create(engine::Node* parent);

  engine::Weak<engine::ui::Button> m_BtnCharacteristic;

protected:
  void SetUp() override;
};

}  // namespace ZEV
