#pragma once
// A persona's details over the persona list: her card and her information block. A tap on the
// dark backdrop closes it.
#include "core/BasePopup.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Text;
}

namespace ZEV {

class CharacteristicInfo;
class GFCharacteristic;
class PersonalityGF;

class PopupCharacteristicInfo : public BasePopup {
public:
  static PopupCharacteristicInfo* Create(engine::Node* parent);

  void InitData(PersonalityGF& data);

  engine::Weak<engine::ui::Text> m_CharName;
  engine::Weak<CharacteristicInfo> m_Info;
  engine::Weak<GFCharacteristic> m_Card;
};

}  // namespace ZEV
