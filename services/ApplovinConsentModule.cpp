#include "services/ApplovinConsentModule.h"

#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"
#include "services/AdsConfig.h"
#include "services/ConsentMock.h"

namespace ZEV {

ApplovinConsentModule::ApplovinConsentModule(bool isAndroid) : m_IsAndroid(isAndroid) {}

ApplovinConsentModule::~ApplovinConsentModule() { Unsubscribe(); }

void ApplovinConsentModule::Unsubscribe() {
  if (m_Sdk && m_ListenerId) m_Sdk->onSdkInitialized.RemoveListener(m_ListenerId);
  m_ListenerId = 0;
}

void ApplovinConsentModule::CheckConsent(std::function<void(bool)> onConsentState) {
  if (IsHaveConsent()) {
    if (onConsentState) onConsentState(true);
    return;
  }
  std::string appId;
  if (m_ApplovinConfig) {
    AdsPlatformConfig& record = m_ApplovinConfig->ForPlatform(m_IsAndroid);
    record.TrimIds();
    appId = record.appID;
  }
  m_OnConsentState = std::move(onConsentState);
  if (appId.empty()) {
    engine::Log::Error("Applovin ID null, cannot init SDK for Consent");
    if (m_OnConsentState) m_OnConsentState(false);
    return;
  }
  Unsubscribe();
  m_Sdk = engine::PlatformSdks::AdMediationShared();
  m_Sdk->SetSdkKey(appId);
  // Subscribed before the start, so an SDK that answers at once is heard too.
  const uint64_t check = ++m_Check;
  m_ListenerId = m_Sdk->onSdkInitialized.AddListener(
      [this, alive = std::weak_ptr<bool>(m_Alive), check](const engine::AdSdkConfiguration& configuration) {
        if (engine::Dispatcher::IsMainThread()) {
          OnMaxSdkInitCallback(configuration);
          return;
        }
        engine::Dispatcher::Main().Post([this, alive, check, configuration] {
          // Still the same check: nothing answered, cancelled or restarted it meanwhile.
          if (!alive.expired() && m_ListenerId != 0 && m_Check == check) OnMaxSdkInitCallback(configuration);
        });
      });
  m_Sdk->InitializeSdk();
}

void ApplovinConsentModule::OnMaxSdkInitCallback(const engine::AdSdkConfiguration& configuration) {
  Unsubscribe();
  if (static_cast<int>(configuration.consentDialogState) > 1) {
    SetAcceptConsent();
    if (m_OnConsentState) m_OnConsentState(true);
  } else if (m_OnConsentState) {
    m_OnConsentState(false);
  }
}

bool ApplovinConsentModule::IsHaveConsent() { return ConsentMock::HasStoredConsent(); }

void ApplovinConsentModule::SetAcceptConsent() { ConsentMock::StoreConsent(); }

}  // namespace ZEV
