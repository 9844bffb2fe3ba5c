#pragma once
// The advert service over the advert mediation SDK (engine::PlatformSdks::AdMediation()). Init
// starts the SDK when the running platform's record has an app id; the SDK's initialised event
// completes the start (consent passed on, the advert events subscribed, afterInitCallback(true)).
//
// Threading: every SDK event is handled on the main thread. One raised there is handled at once;
// one raised on another thread is posted to the main-thread dispatcher first. State flags, reload
// counters, the start completion and the revenue sink therefore only ever run on the main thread;
// a caller's callback is posted once more (AdsStateData::SafeInvoke), so it runs at least a frame
// after the event. The module unsubscribes from the SDK when it dies; posted work checks it lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAdMediationSdk.h"
#include "services/AdsPlatformConfig.h"
#include "services/AdsStateData.h"
#include "services/EventParams.h"
#include "services/IAdsService.h"

namespace ZEV {

class AdsConfig;
class AmazonConfig;

class ApplovinModule : public IAdsService {
public:
  static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
  static constexpr const char* ATTRIBUTION_SOURCE = "applovin_max_sdk";
  // Full-screen reloads made at once after load failures, per kind, over the module's life.
  static constexpr int MAX_IMMEDIATE_RELOADS = 3;

  using PushEventAction = std::function<void(const std::string& name, float value, EventParams params)>;
  using RevenueAction = std::function<void(AdsEnum kind, float revenue)>;

  // isAndroid picks the configuration's android record, else its ios record.
  explicit ApplovinModule(bool isAndroid = true);
  ~ApplovinModule() override;
  ApplovinModule(const ApplovinModule&) = delete;
  ApplovinModule& operator=(const ApplovinModule&) = delete;

  // adsConfig may be null (no ids: the SDK is never started); amazonConfig is not used.
  void Init(AdsConfig* adsConfig, const AmazonConfig* amazonConfig, bool isAcceptConsent, bool isAutoReload,
            std::function<void(bool)> afterInitCallback, PushEventAction pushEventAction);

  std::string GetInfo(AdsEnum adsType) override;
  bool IsAcceptGDPR() override { return m_IsAcceptConsent; }
  void Load(AdsEnum adsType, ResultCallback loadCallback) override;
  void Show(AdsEnum adsType, ResultCallback showCallback) override;
  void SetOnClick(AdsEnum, std::function<void()>) override {}
  bool IsLoaded(AdsEnum adsType) override;
  void Hide(AdsEnum adsType) override;
  double GetEcpm(AdsEnum) override { return 0; }
  float GetBannerHeight() override;

  PushEventAction pushEventAction;
  RevenueAction onAdRevenueAction;

  const AdsPlatformConfig& Config() const { return m_Config; }
  bool IsInit() const { return m_IsInit; }
  int LoadFullAdCount() const { return m_LoadFullAdCount; }
  int LoadRewardCount() const { return m_LoadRewardCount; }
  const AdsStateData& FullAdsState() const { return *m_FullAdsState; }
  const AdsStateData& RewardAdsState() const { return *m_RewardAdsState; }

private:
  engine::IAdMediationSdk& Sdk() const { return *m_Sdk; }
  // Subscribes handler to event; it runs on the main thread (posted when raised elsewhere).
  template <typename... A, typename F>
  void Listen(engine::Event<A...>& event, F handler);
  void OnSdkInitialized();
  void SubscribeAdEvents();
  void OnAdRevenuePaid(const std::string& adUnitId, const engine::AdInfo& info);
  void OnFullAdLoadFailed(AdsEnum kind, const engine::AdError& error);

  bool m_IsAndroid;
  AdsPlatformConfig m_Config;
  AdsPlatformConfig m_amazonConfig;
  double m_Ecpm = 0;
  bool m_IsAutoReload = false;
  bool m_IsAcceptConsent = false;
  bool m_IsInit = false;
  int m_LoadFullAdCount = 0;
  int m_LoadRewardCount = 0;
  std::unique_ptr<AdsStateData> m_FullAdsState;
  std::unique_ptr<AdsStateData> m_RewardAdsState;
  engine::BannerPosition m_BannerAdsPos = engine::BannerPosition::BottomCenter;
  std::function<void(bool)> m_AfterInitCallback;
  std::shared_ptr<engine::IAdMediationSdk> m_Sdk;  // the one subscribed to, kept while subscribed
  std::vector<std::function<void()>> m_Unsubscribe;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace ZEV
