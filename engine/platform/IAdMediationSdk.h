#pragma once
// The advert mediation SDK: one key, one initialisation, then banners, interstitials and rewarded
// adverts by unit id. Everything it has to say comes back as events. Each InitializeSdk call gets
// its own onSdkInitialized (also when the SDK was initialised before), so every party that asks
// for the start hears of it. The desktop stand-in raises its events on the main thread a frame
// after their cause; a phone SDK (and the fake, when told to) may raise them on another thread,
// so a listener that touches game state posts to the main thread first.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/JsonEnum.h"
#include "engine/media/Color.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Whether consent rules apply to this user, as the SDK found out at initialisation.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct AdSdkConfiguration {
  std::string countryCode;
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

enum class BannerPosition { TopCenter, BottomCenter };

enum class AdErrorCode { Unspecified, NoFill, NetworkError, Timeout, NotReady, AlreadyShowing, NotInitialized };

// The code's name, as logs show it.
std::string AdErrorCodeName(AdErrorCode code);

struct AdError {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

// One advert as the SDK describes it; revenue in US dollars.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "BANNER", "INTER", "REWARDED"
  std::string networkName;
  std::string placement;
  double revenue = 0;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

class IAdMediationSdk {
public:
  virtual ~IAdMediationSdk() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual AdSdkConfiguration GetSdkConfiguration() const = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  // Opens the SDK's own view of its networks and ad units, for developers; nothing before the
  // SDK is initialised.
  virtual void ShowMediationDebugger() = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // The adaptive banner's height in density-independent points for a width (-1: the full width),
  // and how many pixels one such point takes.
  virtual float GetAdaptiveBannerHeight(float width) const = 0;
  virtual float GetScreenDensity() const = 0;
  // Whether the device has any way to the internet.
  virtual bool IsInternetReachable() const = 0;

  Event<const AdSdkConfiguration&> onSdkInitialized;

  Event<const std::string&, const AdInfo&> onBannerLoaded;
  Event<const std::string&, const AdError&> onBannerLoadFailed;
  Event<const std::string&, const AdInfo&> onBannerClicked;
  Event<const std::string&, const AdInfo&> onBannerCollapsed;
  Event<const std::string&, const AdInfo&> onBannerExpanded;
  Event<const std::string&, const AdInfo&> onBannerRevenuePaid;

  Event<const std::string&, const AdInfo&> onInterstitialLoaded;
  Event<const std::string&, const AdError&> onInterstitialLoadFailed;
  Event<const std::string&, const AdError&, const AdInfo&> onInterstitialDisplayFailed;
  Event<const std::string&, const AdInfo&> onInterstitialHidden;
  Event<const std::string&, const AdInfo&> onInterstitialRevenuePaid;

  Event<const std::string&, const AdInfo&> onRewardedLoaded;
  Event<const std::string&, const AdError&> onRewardedLoadFailed;
  Event<const std::string&, const AdError&, const AdInfo&> onRewardedDisplayFailed;
  Event<const std::string&, const AdInfo&> onRewardedHidden;
  Event<const std::string&, const AdReward&, const AdInfo&> onRewardedReceivedReward;
  Event<const std::string&, const AdInfo&> onRewardedRevenuePaid;
};

}  // namespace engine

template <>
struct engine::JsonEnumNames<engine::AdErrorCode> {
  static constexpr auto values = std::to_array<std::pair<engine::AdErrorCode, std::string_view>>(
      {{engine::AdErrorCode::Unspecified, "Unspecified"},
       {engine::AdErrorCode::NoFill, "NoFill"},
       {engine::AdErrorCode::NetworkError, "NetworkError"},
       {engine::AdErrorCode::Timeout, "Timeout"},
       {engine::AdErrorCode::NotReady, "NotReady"},
       {engine::AdErrorCode::AlreadyShowing, "AlreadyShowing"},
       {engine::AdErrorCode::NotInitialized, "NotInitialized"}});
};
