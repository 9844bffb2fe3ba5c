#pragma once
// The desktop advert SDK: a simulation with no network. Loads succeed after a delay (or fail, for
// the first loads of a format as the settings say); a shown advert plays for a set time on an
// overlay that a player, a script or a test finishes with its close button (after the play time,
// when a rewarded advert's reward has fired) or cuts short with its skip button. A shown advert is
// no longer ready and pays its revenue once, at the impression; the banner pays once per load.
//
// Time: the SDK's clock runs on the frames of its overlay (DesktopAdOverlay, attached to a root
// canvas by the game's scene), in real time, so a paused game does not stop an advert. Without an
// overlay nothing the SDK starts ever completes. Every event is raised on the main thread from
// the dispatcher, a frame after its cause. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/kernel/Object.h"
#include "engine/platform/DesktopAdSettings.h"
#include "engine/platform/IAdMediationSdk.h"

namespace engine {

class DesktopAdOverlay;
class Node;

class DesktopAdMediationSdk : public IAdMediationSdk, public std::enable_shared_from_this<DesktopAdMediationSdk> {
public:
  enum class Format { Banner, Interstitial, Rewarded };

  // The advert on screen.
  struct Showing {
    std::string adUnitId;
    Format format = Format::Interstitial;
    float remaining = 0;  // seconds of play left
    bool ended = false;   // play time over: close is offered (and a reward has fired)
  };

  explicit DesktopAdMediationSdk(DesktopAdSettings settings = {});
  ~DesktopAdMediationSdk() override;
  DesktopAdMediationSdk(const DesktopAdMediationSdk&) = delete;
  DesktopAdMediationSdk& operator=(const DesktopAdMediationSdk&) = delete;

  const DesktopAdSettings& Settings() const { return m_Settings; }
  // Builds the overlay on canvasNode (a root canvas): "Advert" and "Banner" below it.
  DesktopAdOverlay* AttachOverlay(Node* canvasNode);
  // Moves the SDK's clock on by real seconds; the overlay calls it every frame.
  void Advance(float seconds);

  const std::optional<Showing>& Current() const { return m_Showing; }
  // The advert's skip button: it goes at once, without a reward.
  void Skip();
  // The advert's close button: only once the play time is over.
  void Close();
  // The banner to draw, if any is shown and loaded, with its place.
  bool BannerVisible() const;
  BannerPosition BannerPlace() const;
  float BannerPixelHeight() const;

  void SetSdkKey(const std::string& sdkKey) override { m_SdkKey = sdkKey; }
  void SetVerboseLogging(bool enabled) override { m_Verbose = enabled; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return m_Initialized; }
  // The desktop stand-in has no networks to show: it logs each ad unit's state instead.
  void ShowMediationDebugger() override;
  AdSdkConfiguration GetSdkConfiguration() const override;
  void SetHasUserConsent(bool hasConsent) override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void LoadInterstitial(const std::string& adUnitId) override { Load(adUnitId, Format::Interstitial); }
  bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(adUnitId, Format::Interstitial); }
  void ShowInterstitial(const std::string& adUnitId) override { Show(adUnitId, Format::Interstitial); }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(adUnitId, Format::Rewarded); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(adUnitId, Format::Rewarded); }
  void ShowRewardedAd(const std::string& adUnitId) override { Show(adUnitId, Format::Rewarded); }

  float GetAdaptiveBannerHeight(float) const override { return m_Settings.bannerHeight; }
  float GetScreenDensity() const override { return m_Settings.screenDensity > 0 ? m_Settings.screenDensity : 1; }
  bool IsInternetReachable() const override { return m_Settings.internetReachable; }

private:
  struct FullScreenUnit {
    bool loading = false;
    bool ready = false;
  };
  struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    bool shown = false;
    bool loading = false;
    bool loaded = false;
    bool paid = false;
    Color background = Color::White();
    std::map<std::string, std::string> extras;
  };
  struct Timer {
    double due = 0;
    uint64_t id = 0;
    std::function<void()> fn;
  };

  void Load(const std::string& adUnitId, Format format);
  bool IsReady(const std::string& adUnitId, Format format) const;
  void Show(const std::string& adUnitId, Format format);
  void FinishLoad(const std::string& adUnitId, Format format);
  void LoadBanner(const std::string& adUnitId);
  void PayBanner(const std::string& adUnitId, Banner& banner);
  void EndShow();
  AdInfo Info(const std::string& adUnitId, Format format) const;
  double Revenue(Format format) const;
  int& FailsLeft(Format format);
  // Runs fn after seconds of the SDK's clock (at the next frame when seconds <= 0).
  uint64_t After(float seconds, std::function<void()> fn);
  void Cancel(uint64_t id);
  // Raises an event from the dispatcher, a frame later; dropped if the SDK is gone by then.
  void Emit(std::function<void(DesktopAdMediationSdk&)> raise);
  void Trace(const std::string& text) const;

  DesktopAdSettings m_Settings;
  std::string m_SdkKey;
  bool m_Verbose = false;
  bool m_Initialized = false;
  bool m_HasUserConsent = false;
  std::map<std::string, FullScreenUnit> m_Units[2];  // interstitial, rewarded
  std::map<std::string, Banner> m_Banners;
  DesktopAdSettings::PerFormat<int> m_FailsLeft;
  std::optional<Showing> m_Showing;
  uint64_t m_PlayTimer = 0;
  double m_Now = 0;
  uint64_t m_NextTimer = 0;
  std::vector<Timer> m_Timers;
  Weak<DesktopAdOverlay> m_Overlay;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace engine
