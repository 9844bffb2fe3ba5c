#pragma once
// The energy refill popup, opened when a paid action finds too little energy. Its offers come
// with the currency popups; here it is the popup the not-enough-currency answer opens.
#include "core/BasePopup.h"

namespace ZEV {

class PopupMoreEnergy : public BasePopup {
public:
  static PopupMoreEnergy* Create(engine::Node* parent);
};

}  // namespace ZEV
