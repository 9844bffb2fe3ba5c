#include "services/SetUpFacebookModule.h"

#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"

namespace ZEV {

bool SetUpFacebookModule::IsReady() const { return engine::PlatformSdks::Social().IsInitialized(); }

void SetUpFacebookModule::Init(std::function<void(bool)> callback) {
  if (m_State == SdkState::Initializing) {
    engine::Log::Error("Call Init Facebook while initializing");
    return;
  }
  if (m_State == SdkState::Initialized) {
    engine::Log::Error("Call Init Facebook but initialized");
    return;
  }
  auto& sdk = engine::PlatformSdks::Social();
  if (sdk.IsInitialized()) {
    m_State = SdkState::Initialized;
    sdk.ActivateApp();
    engine::Log::Info("Facebook init done");
    engine::Dispatcher::Main().Post([callback = std::move(callback)]() {
      if (callback) callback(true);
    });
    return;
  }
  m_State = SdkState::Initializing;
  sdk.Init([this, alive = std::weak_ptr<bool>(m_Alive), callback = std::move(callback)]() {
    if (alive.expired()) return;
    auto& social = engine::PlatformSdks::Social();
    const bool ok = social.IsInitialized();
    if (ok) {
      m_State = SdkState::Initialized;
      social.ActivateApp();
      engine::Log::Info("Facebook init done");
    } else {
      m_State = SdkState::NotInit;
      engine::Log::Error("Facebook init fail");
    }
    engine::Log::Warning("Facebook SDK Version: " + social.SdkVersion());
    const std::string appId = social.AppId();
    engine::Log::Warning("Facebook AppID: " + (appId.empty() ? std::string("null") : appId));
    engine::Dispatcher::Main().Post([callback, ok]() {
      if (callback) callback(ok);
    });
  });
}

}  // namespace ZEV
