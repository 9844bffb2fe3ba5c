#pragma once
// The social SDK's set-up. Its completion is posted to the main-thread dispatcher, so it never
// runs inside Init. A failed set-up returns to NotInit: a later Init tries again.
#include <memory>

#include "services/ISetUpSdkService.h"

namespace ZEV {

class SetUpFacebookModule : public ISetUpSdkService {
public:
  void Init(std::function<void(bool)> callback) override;
  SdkState GetState() const override { return m_State; }
  bool IsReady() const override;

private:
  SdkState m_State = SdkState::NotInit;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace ZEV
