#pragma once
// The analytics SDK's set-up: its dependency check, once. The answer comes a frame later on the
// main thread and goes to the latest caller's callback.
#include <memory>

#include "services/ISetUpSdkService.h"

namespace ZEV {

class SetUpFirebaseModule : public ISetUpSdkService {
public:
  void Init(std::function<void(bool)> callback) override;
  SdkState GetState() const override { return m_State; }
  bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
  SdkState m_State = SdkState::NotInit;
  std::function<void(bool)> m_CallBack;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // the check's answer may outlive us
};

}  // namespace ZEV
