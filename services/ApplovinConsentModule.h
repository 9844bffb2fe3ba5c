#pragma once
// Consent through the advert mediation SDK: a stored flag is consent; otherwise the SDK is started
// with the app id as key and its initialised event says whether consent rules apply to this user
// (they do not: consent is stored and given; unknown or they do: the player must be asked). No app
// id: the player is asked at once. The handler leaves the SDK's event after its first answer, or
// when the check is cancelled, so a late answer changes nothing. Main thread only; an answer the
// SDK raises on another thread is posted to the main thread first.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/platform/IAdMediationSdk.h"
#include "services/IConsentService.h"

namespace ZEV {

class AdsConfig;
class ApplovinModule;

class ApplovinConsentModule : public IConsentService {
public:
  static constexpr const char* IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

  // isAndroid picks the configuration's android record, else its ios record.
  explicit ApplovinConsentModule(bool isAndroid = true);
  ~ApplovinConsentModule() override;
  ApplovinConsentModule(const ApplovinConsentModule&) = delete;
  ApplovinConsentModule& operator=(const ApplovinConsentModule&) = delete;

  void Init(std::shared_ptr<AdsConfig> adsConfig) { m_ApplovinConfig = std::move(adsConfig); }
  void CheckConsent(std::function<void(bool)> onConsentState) override;
  bool IsHaveConsent() override;
  void SetAcceptConsent() override;
  void CancelCheckConsent() override { Unsubscribe(); }
  // The SDK's initialised event.
  void OnMaxSdkInitCallback(const engine::AdSdkConfiguration& configuration);

  ApplovinModule* m_ApplovinModule = nullptr;  // never set
  std::shared_ptr<AdsConfig> m_ApplovinConfig;

private:
  void Unsubscribe();

  bool m_IsAndroid;
  std::function<void(bool)> m_OnConsentState;
  std::shared_ptr<engine::IAdMediationSdk> m_Sdk;
  int m_ListenerId = 0;
  uint64_t m_Check = 0;  // which CheckConsent a posted answer belongs to
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace ZEV
