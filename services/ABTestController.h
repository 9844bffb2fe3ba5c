#pragma once
// The A/B controller of the tests from 20230614 to 20230717 (override dates 20230627, 20230707
// and 20230717). See ABTestControllerBase for how a test is chosen and applied.
#include "services/ABTestControllerBase.h"

namespace ZEV {

class ABTestController : public ABTestControllerBase {
public:
  ABTestController();
  void LocateController() override;
};

}  // namespace ZEV
