#include "services/ApplovinModule.h"

#include <cstdio>

#include "engine/io/Prefs.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"
#include "services/AdsConfig.h"

namespace ZEV {

namespace {

constexpr const char* CURRENCY = "USD";

bool IsBanner(AdsEnum kind) { return kind == AdsEnum::BANNER_TOP || kind == AdsEnum::BANNER_BOTTOM; }

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

ApplovinModule::ApplovinModule(bool isAndroid)
    : m_IsAndroid(isAndroid),
      m_FullAdsState(std::make_unique<AdsStateData>()),
      m_RewardAdsState(std::make_unique<AdsStateData>()),
      m_Sdk(engine::PlatformSdks::AdMediationShared()) {}

ApplovinModule::~ApplovinModule() {
  for (auto& unsubscribe : m_Unsubscribe) unsubscribe();
}

template <typename... A, typename F>
void ApplovinModule::Listen(engine::Event<A...>& event, F handler) {
  std::weak_ptr<bool> alive = m_Alive;
  const int id = event.AddListener([this, alive, handler](A... args) {
    if (engine::Dispatcher::IsMainThread()) {
      if (!alive.expired()) handler(args...);
      return;
    }
    // A phone SDK's own thread: the copies travel to the main thread.
    engine::Dispatcher::Main().Post([this, alive, handler, args...]() {
      if (!alive.expired()) handler(args...);
    });
  });
  m_Unsubscribe.push_back([&event, id] { event.RemoveListener(id); });
}

// ---- start -------------------------------------------------------------------------------------

void ApplovinModule::Init(AdsConfig* adsConfig, const AmazonConfig*, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback, PushEventAction pushAction) {
  AdsPlatformConfig record;
  if (adsConfig) {
    AdsPlatformConfig& chosen = adsConfig->ForPlatform(m_IsAndroid);
    chosen.TrimIds();
    record = chosen;
  }
  engine::Log::Warning("Applovin App ID:" + record.appID);
  engine::Log::Warning("Applovin Banner ID:" + record.bannerID);
  engine::Log::Warning("Applovin Inter ID:" + record.interstitialID);
  engine::Log::Warning("Applovin Reward ID:" + record.rewardID);
  pushEventAction = std::move(pushAction);
  m_AfterInitCallback = std::move(afterInitCallback);
  // Kept before the start: an SDK that answers at once finds the ids in place.
  m_IsAutoReload = isAutoReload;
  m_Config = record;
  m_IsAcceptConsent = isAcceptConsent;
  if (!record.appID.empty()) {
    Sdk().SetSdkKey(record.appID);
    if (engine::Prefs::GetInt(APPLOVIN_VERBOSE_LOGGING, 0) != 0) Sdk().SetVerboseLogging(true);
    // Subscribed before the start, so an SDK that answers at once is heard too.
    Listen(Sdk().onSdkInitialized, [this](const engine::AdSdkConfiguration&) { OnSdkInitialized(); });
    Sdk().InitializeSdk();
  }
}

void ApplovinModule::OnSdkInitialized() {
  // The SDK reports every initialisation request; this module's start completes once.
  if (m_IsInit) return;
  m_IsInit = true;
  Sdk().SetHasUserConsent(true);
  SubscribeAdEvents();
  if (m_AfterInitCallback) m_AfterInitCallback(true);
}

void ApplovinModule::SubscribeAdEvents() {
  using engine::AdError;
  using engine::AdInfo;
  using Id = const std::string&;
  auto& sdk = Sdk();
  auto revenue = [this](Id id, const AdInfo& info) { OnAdRevenuePaid(id, info); };

  Listen(sdk.onBannerClicked, [](Id, const AdInfo&) { AdsStateData::DebugLog("BannerAd_OnAdClicked"); });
  Listen(sdk.onBannerLoaded, [](Id, const AdInfo&) { AdsStateData::DebugLog("BannerAd_OnAdLoaded"); });
  Listen(sdk.onBannerLoadFailed, [](Id, const AdError& e) {
    AdsStateData::DebugLog("BannerAd_OnAdFailedToLoad:" + engine::AdErrorCodeName(e.code));
  });
  Listen(sdk.onBannerCollapsed, [](Id, const AdInfo&) { AdsStateData::DebugLog("BannerAd_OnAdCollapsed"); });
  Listen(sdk.onBannerExpanded, [](Id, const AdInfo&) { AdsStateData::DebugLog("BannerAd_OnAdExpanded"); });
  Listen(sdk.onBannerRevenuePaid, revenue);

  AdsStateData& full = *m_FullAdsState;
  Listen(sdk.onInterstitialLoaded, [&full](Id, const AdInfo&) {
    AdsStateData::DebugLog("InterstitialAd_OnAdLoaded");
    full.isLoading = false;
    full.isLoaded = true;
    full.onLoad = AdsStateData::SafeInvoke(full.onLoad, AdsEventArgs::DONE);
  });
  Listen(sdk.onInterstitialLoadFailed,
         [this](Id, const AdError& e) { OnFullAdLoadFailed(AdsEnum::INTERSTITIAL, e); });
  Listen(sdk.onInterstitialHidden, [this, &full](Id, const AdInfo&) {
    AdsStateData::DebugLog("InterstitialAd_OnAdClosed");
    full.isLoading = false;
    full.isLoaded = false;
    full.onShow = AdsStateData::SafeInvoke(full.onShow, AdsEventArgs::DONE);
    if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
  });
  Listen(sdk.onInterstitialDisplayFailed, [this, &full](Id, const AdError&, const AdInfo&) {
    AdsStateData::DebugLog("InterstitialAd_OnAdFailedToDisplay");
    full.onShow = AdsStateData::SafeInvoke(full.onShow, AdsEventArgs::FAIL);
    full.isLoading = false;
    full.isLoaded = false;
    if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
  });
  Listen(sdk.onInterstitialRevenuePaid, revenue);

  AdsStateData& reward = *m_RewardAdsState;
  Listen(sdk.onRewardedLoaded, [&reward](Id, const AdInfo&) {
    AdsStateData::DebugLog("RewardedAdsView_OnAdLoaded");
    reward.isLoaded = true;
    reward.isLoading = false;
    reward.onLoad = AdsStateData::SafeInvoke(reward.onLoad, AdsEventArgs::DONE);
  });
  Listen(sdk.onRewardedLoadFailed, [this](Id, const AdError& e) { OnFullAdLoadFailed(AdsEnum::REWARD, e); });
  Listen(sdk.onRewardedDisplayFailed, [&reward](Id, const AdError& e, const AdInfo&) {
    AdsStateData::DebugLog("RewardedAdsView_OnAdFailedToShow : " + engine::AdErrorCodeName(e.code));
    reward.isLoading = false;
    reward.isLoaded = false;
    reward.onShow = AdsStateData::SafeInvoke(reward.onShow, AdsEventArgs::FAIL);
  });
  // The reward clears the show callback, so the close that follows it posts nothing.
  Listen(sdk.onRewardedReceivedReward, [&reward](Id, const engine::AdReward&, const AdInfo&) {
    reward.onShow = AdsStateData::SafeInvoke(reward.onShow, AdsEventArgs::DONE_NO_SKIP);
  });
  Listen(sdk.onRewardedHidden, [this, &reward](Id, const AdInfo&) {
    AdsStateData::DebugLog("RewardedAdsView_OnAdClosed");
    reward.isLoading = false;
    reward.isLoaded = false;
    if (m_IsAutoReload) Load(AdsEnum::REWARD, nullptr);
    reward.onShow = AdsStateData::SafeInvoke(reward.onShow, AdsEventArgs::HIDE);
  });
  Listen(sdk.onRewardedRevenuePaid, revenue);
}

void ApplovinModule::OnFullAdLoadFailed(AdsEnum kind, const engine::AdError& error) {
  const bool isInter = kind == AdsEnum::INTERSTITIAL;
  AdsStateData& state = isInter ? *m_FullAdsState : *m_RewardAdsState;
  AdsStateData::DebugLog(std::string(isInter ? "InterstitialAd_OnAdFailedToLoad : " : "RewardedAdsView_OnAdFailedToLoad : ") +
                         engine::AdErrorCodeName(error.code));
  state.isLoading = false;
  state.isLoaded = false;
  state.onLoad = AdsStateData::SafeInvoke(state.onLoad, AdsEventArgs::FAIL);
  int& count = isInter ? m_LoadFullAdCount : m_LoadRewardCount;
  if (count >= MAX_IMMEDIATE_RELOADS) return;
  ++count;
  AdsStateData::DebugLog(std::string(isInter ? "Reload full ad after failed to load:" : "Reload reward after failed to load:") +
                         std::to_string(count));
  Load(kind, nullptr);
}

// ---- the service -------------------------------------------------------------------------------

std::string ApplovinModule::GetInfo(AdsEnum adsType) {
  if (IsBanner(adsType)) return m_Config.bannerID;
  if (adsType == AdsEnum::INTERSTITIAL) return m_Config.interstitialID;
  if (adsType == AdsEnum::REWARD) return m_Config.rewardID;
  return "ApplovinAds";
}

void ApplovinModule::Load(AdsEnum adsType, ResultCallback loadCallback) {
  if (!m_IsInit) {
    AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL);
    return;
  }
  if (IsBanner(adsType)) {
    if (m_Config.bannerID.empty()) {
      AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
      return;
    }
    const auto position =
        adsType == AdsEnum::BANNER_TOP ? engine::BannerPosition::TopCenter : engine::BannerPosition::BottomCenter;
    Sdk().CreateBanner(m_Config.bannerID, position);
    Sdk().SetBannerExtraParameter(m_Config.bannerID, "adaptive_banner", "true");
    Sdk().SetBannerBackgroundColor(m_Config.bannerID, engine::Color::White());
    // The banner counts as loaded once created; the SDK's own loaded event is not awaited.
    AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::DONE);
    return;
  }
  if (adsType == AdsEnum::INTERSTITIAL) {
    AdsStateData& state = *m_FullAdsState;
    if (m_Config.interstitialID.empty()) {
      AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
      return;
    }
    state.onLoad = std::move(loadCallback);  // the load in flight answers the latest caller
    if (state.isLoading) return;
    if (IsLoaded(AdsEnum::INTERSTITIAL)) {
      state.onLoad = AdsStateData::SafeInvoke(state.onLoad, AdsEventArgs::DONE);
      return;
    }
    state.isWaitToShow = false;
    state.isLoaded = false;
    state.isLoading = true;
    Sdk().LoadInterstitial(m_Config.interstitialID);
    return;
  }
  if (adsType == AdsEnum::REWARD) {
    AdsStateData& state = *m_RewardAdsState;
    if (m_Config.rewardID.empty()) {
      AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
      return;
    }
    state.onLoad = std::move(loadCallback);
    if (state.isLoading || IsLoaded(AdsEnum::REWARD)) return;
    state.isLoading = true;
    state.isLoaded = false;
    Sdk().LoadRewardedAd(m_Config.rewardID);
  }
}

void ApplovinModule::Show(AdsEnum adsType, ResultCallback showCallback) {
  if (!m_IsInit) {
    AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
    return;
  }
  if (IsBanner(adsType)) {
    Sdk().ShowBanner(m_Config.bannerID);
    Sdk().SetBannerExtraParameter(m_Config.bannerID, "adaptive_banner", "true");
    Sdk().SetBannerBackgroundColor(m_Config.bannerID, engine::Color::White());
    AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE);
    return;
  }
  if (adsType == AdsEnum::INTERSTITIAL) {
    m_FullAdsState->isWaitToShow = true;
    if (!IsLoaded(AdsEnum::INTERSTITIAL)) {
      AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
      return;
    }
    m_FullAdsState->onShow = std::move(showCallback);
    Sdk().ShowInterstitial(m_Config.interstitialID);
    return;
  }
  if (adsType == AdsEnum::REWARD) {
    if (!IsLoaded(AdsEnum::REWARD)) {
      AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL_NOT_LOADED);
      return;
    }
    m_RewardAdsState->onShow = std::move(showCallback);
    Sdk().ShowRewardedAd(m_Config.rewardID);
  }
}

bool ApplovinModule::IsLoaded(AdsEnum adsType) {
  if (!m_IsInit) return false;
  if (IsBanner(adsType)) return true;
  if (adsType == AdsEnum::INTERSTITIAL)
    return Sdk().IsInterstitialReady(m_Config.interstitialID) && Sdk().IsInternetReachable();
  if (adsType == AdsEnum::REWARD) return Sdk().IsRewardedAdReady(m_Config.rewardID) && Sdk().IsInternetReachable();
  return false;
}

void ApplovinModule::Hide(AdsEnum adsType) {
  if (IsBanner(adsType) && m_IsInit) Sdk().HideBanner(m_Config.bannerID);
}

float ApplovinModule::GetBannerHeight() {
  const float height = Sdk().GetAdaptiveBannerHeight(-1);
  const float density = Sdk().GetScreenDensity();
  engine::Log::Warning("GetAdaptiveBannerHeight: " + Number(height));
  engine::Log::Warning("GetScreenDensity: " + Number(density));
  return height * density;
}

// ---- revenue -----------------------------------------------------------------------------------

void ApplovinModule::OnAdRevenuePaid(const std::string& adUnitId, const engine::AdInfo& info) {
  const double revenue = info.revenue;
  const std::string country = Sdk().GetSdkConfiguration().countryCode;
  engine::Log::Warning("Ads Revenue Event:" + adUnitId);
  engine::Log::Warning("rev:" + Number(revenue));
  engine::Log::Warning("country code:" + country);
  engine::Log::Warning("network name:" + info.networkName);
  engine::Log::Warning("ad unit identifier:" + info.adUnitIdentifier);
  engine::Log::Warning("placement:" + info.placement);

  std::string eventName = "rev";
  AdsEnum kind = AdsEnum::BANNER_BOTTOM;
  if (adUnitId == m_Config.bannerID) eventName = "rev_banner_ad";
  else if (adUnitId == m_Config.interstitialID) eventName = "rev_full_ad";
  else if (adUnitId == m_Config.rewardID) eventName = "rev_reward_ad";
  if (adUnitId == m_Config.interstitialID) kind = AdsEnum::INTERSTITIAL;
  else if (adUnitId == m_Config.rewardID) kind = AdsEnum::REWARD;

  EventParams unit;
  unit.Set("revenue", revenue);
  unit.Set("ad_unit_id", adUnitId);
  unit.Set("network_name", info.networkName);
  EventParams all;
  all.Set("ad_type", eventName);
  all.Set("network_name", info.networkName);
  EventParams impression;
  impression.Set("ad_platform", "AppLovin");
  impression.Set("ad_source", info.networkName);
  impression.Set("ad_unit_name", info.adUnitIdentifier);
  impression.Set("ad_format", info.adFormat);
  impression.Set("value", revenue);
  impression.Set("currency", CURRENCY);

  const float value = static_cast<float>(revenue);
  if (onAdRevenueAction) onAdRevenueAction(kind, value);
  if (pushEventAction) {
    pushEventAction(eventName, value, std::move(unit));
    pushEventAction("rev_all_ad", value, std::move(all));
    pushEventAction("ad_impression", value, std::move(impression));
  }

  engine::AttributionAdRevenue record{ATTRIBUTION_SOURCE, revenue, CURRENCY, info.networkName,
                                      info.adUnitIdentifier, info.placement};
  engine::Log::Warning("[Adjust ad track] revenue: " + Number(revenue) + "-" + CURRENCY + " | network: " +
                       info.networkName + " | adUnit: " + info.adUnitIdentifier);
  engine::PlatformSdks::Attribution().TrackAdRevenue(record);
}

}  // namespace ZEV
