#pragma once
#include "services/ISetUpSdkService.h"

namespace ZEV {

// An SDK that never sets up.
class SetUpSdkMock : public ISetUpSdkService {
public:
  void Init(std::function<void(bool)> callback) override {
    if (callback) callback(false);
  }
  SdkState GetState() const override { return SdkState::FailInit; }
  bool IsReady() const override { return false; }
};

}  // namespace ZEV
