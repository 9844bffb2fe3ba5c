#pragma once
// The A/B controller of the tests from 20230529 to 20230628 (override dates 20230623 and
// 20230628); its scene node stays inactive unless that handler set is wanted. See
// ABTestControllerBase for how a test is chosen and applied.
#include "services/ABTestControllerBase.h"

namespace ZEV {

class ABTestControllerOther : public ABTestControllerBase {
public:
  ABTestControllerOther();
  void LocateController() override;
};

}  // namespace ZEV
