#pragma once
// The settings popup as the companion profile opens it: a second instance with its own
// registration, and no behaviour of its own.
#include "home/PopupSetting.h"

namespace ZEV {

class PopupSettingInside : public PopupSetting {
public:
  // A hidden popup "PopupSettingInside" under parent, laid out as the settings popup.
  static PopupSettingInside* Create(engine::Node* parent);
};

}  // namespace ZEV
