#include "services/SetUpFirebaseModule.h"

#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"

namespace ZEV {

void SetUpFirebaseModule::Init(std::function<void(bool)> callback) {
  m_CallBack = std::move(callback);
  auto& sdk = engine::PlatformSdks::Analytics();
  switch (m_State) {
    case SdkState::FailInit:
      engine::Log::Error("Call Init Firebase but already fail initialized");
      if (m_CallBack) m_CallBack(false);
      return;
    case SdkState::Initialized:
      engine::Log::Error("Call Init Firebase but initialized");
      engine::Log::Warning("Firebase App ID:" + sdk.AppId());
      if (m_CallBack) m_CallBack(true);
      return;
    case SdkState::Initializing:
      engine::Log::Error("Call Init Firebase while initializing");
      return;
    case SdkState::NotInit:
      break;
  }
  m_State = SdkState::Initializing;
  sdk.CheckAndFixDependencies([this, alive = std::weak_ptr<bool>(m_Alive)](engine::DependencyStatus status) {
    if (alive.expired()) return;
    if (status != engine::DependencyStatus::Available) {
      m_State = SdkState::FailInit;
      engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                         engine::DependencyStatusName(status));
      if (m_CallBack) m_CallBack(false);
      return;
    }
    m_State = SdkState::Initialized;
    engine::Log::Warning("Firebase App ID:" + engine::PlatformSdks::Analytics().AppId());
    if (m_CallBack) m_CallBack(true);
  });
}

}  // namespace ZEV
