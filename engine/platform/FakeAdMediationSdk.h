#pragma once
// A scripted advert SDK for tests. It records every call; initialisation and loads answer by
// themselves unless told to wait (then the test answers them, or never does); the next load
// outcomes per format can be scripted; a shown advert stays up until the test calls Complete(),
// Skip() or FailDisplay(code). Events go through the dispatcher by default, or are raised at once
// on the caller's thread, or on a separate thread (joined before the call returns) to stand for a
// phone SDK's own threads.
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/kernel/Dispatcher.h"
#include "engine/platform/IAdMediationSdk.h"

namespace engine {

class FakeAdMediationSdk : public IAdMediationSdk {
public:
  enum class Kind { Interstitial, Rewarded };
  enum class Delivery { Dispatcher, Direct, Worker };
  struct BannerCall {
    std::string adUnitId;
    BannerPosition position;
  };

  Delivery delivery = Delivery::Dispatcher;
  bool answerInit = true;   // false: InitializeSdk waits for AnswerInit() (maybe forever)
  bool answerLoads = true;  // false: loads wait for FinishLoad/FailLoad
  bool reachable = true;
  AdSdkConfiguration configuration{"US", ConsentDialogState::DoesNotApply};
  float bannerHeight = 50;
  float density = 1;
  // The next load outcomes per kind, oldest first: nullopt succeeds. Empty: loads succeed.
  std::deque<std::optional<AdErrorCode>> scriptedLoads[2];

  // What was asked.
  std::string sdkKey;
  bool verbose = false;
  int initCalls = 0;
  std::optional<bool> hasUserConsent;
  std::vector<BannerCall> bannersCreated;
  std::vector<std::pair<std::string, std::string>> bannerExtras;
  std::optional<Color> bannerColor;
  std::vector<std::string> bannersShown;
  std::vector<std::string> bannersHidden;
  std::vector<std::string> loads[2];
  std::vector<std::string> shows[2];
  bool initialized = false;

  struct Showing {
    std::string adUnitId;
    Kind kind;
  };
  std::optional<Showing> showing;

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void SetVerboseLogging(bool enabled) override { verbose = enabled; }
  void InitializeSdk() override {
    ++initCalls;
    if (answerInit) AnswerInit();
  }
  // Raises one initialised event (a late answer, when answerInit is false).
  void AnswerInit() {
    Raise([this] {
      initialized = true;
      onSdkInitialized.Invoke(configuration);
    });
  }
  bool IsInitialized() const override { return initialized; }
  int mediationDebuggerShows = 0;
  void ShowMediationDebugger() override {
    if (initialized) ++mediationDebuggerShows;
  }
  AdSdkConfiguration GetSdkConfiguration() const override { return configuration; }
  void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }

  void CreateBanner(const std::string& id, BannerPosition position) override { bannersCreated.push_back({id, position}); }
  void SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) override {
    bannerExtras.emplace_back(key, value);
  }
  void SetBannerBackgroundColor(const std::string&, Color color) override { bannerColor = color; }
  void ShowBanner(const std::string& id) override { bannersShown.push_back(id); }
  void HideBanner(const std::string& id) override { bannersHidden.push_back(id); }

  void LoadInterstitial(const std::string& id) override { Load(Kind::Interstitial, id); }
  bool IsInterstitialReady(const std::string& id) const override { return m_Ready[0].count(id) > 0; }
  void ShowInterstitial(const std::string& id) override { Show(Kind::Interstitial, id); }
  void LoadRewardedAd(const std::string& id) override { Load(Kind::Rewarded, id); }
  bool IsRewardedAdReady(const std::string& id) const override { return m_Ready[1].count(id) > 0; }
  void ShowRewardedAd(const std::string& id) override { Show(Kind::Rewarded, id); }

  float GetAdaptiveBannerHeight(float) const override { return bannerHeight; }
  float GetScreenDensity() const override { return density; }
  bool IsInternetReachable() const override { return reachable; }

  // Makes an advert ready without any event.
  void SetReady(Kind kind, const std::string& id, bool ready = true) {
    if (ready)
      m_Ready[Index(kind)].insert(id);
    else
      m_Ready[Index(kind)].erase(id);
  }
  size_t PendingLoads(Kind kind) const { return m_Pending[Index(kind)].size(); }
  // Answers the oldest waiting load of the kind.
  void FinishLoad(Kind kind) { Resolve(kind, std::nullopt); }
  void FailLoad(Kind kind, AdErrorCode code) { Resolve(kind, code); }

  // The shown advert watched to the end: a rewarded one grants its reward, then it closes.
  void Complete() {
    if (!showing) return;
    Showing s = *showing;
    showing.reset();
    if (s.kind == Kind::Rewarded)
      Raise([this, s] { onRewardedReceivedReward.Invoke(s.adUnitId, AdReward{"reward", 1}, Info(s.adUnitId)); });
    Raise([this, s] { Hidden(s); });
  }
  // The shown advert closed early: no reward.
  void Skip() {
    if (!showing) return;
    Showing s = *showing;
    showing.reset();
    Raise([this, s] { Hidden(s); });
  }
  void FailDisplay(AdErrorCode code) {
    if (!showing) return;
    Showing s = *showing;
    showing.reset();
    Raise([this, s, code] { DisplayFailed(s, code); });
  }
  // A paid impression of the unit.
  void PayRevenue(Kind kind, const std::string& id, AdInfo info) {
    info.adUnitIdentifier = id;
    Raise([this, kind, id, info] {
      (kind == Kind::Rewarded ? onRewardedRevenuePaid : onInterstitialRevenuePaid).Invoke(id, info);
    });
  }
  void PayBannerRevenue(const std::string& id, AdInfo info) {
    Raise([this, id, info] { onBannerRevenuePaid.Invoke(id, info); });
  }

  static AdInfo Info(const std::string& id) { return AdInfo{id, "", "FakeNetwork", "", 0}; }

private:
  static int Index(Kind kind) { return kind == Kind::Rewarded ? 1 : 0; }

  template <typename F>
  void Raise(F fn) {
    switch (delivery) {
      case Delivery::Dispatcher: Dispatcher::Main().Post(std::move(fn)); break;
      case Delivery::Direct: fn(); break;
      case Delivery::Worker: std::thread(std::move(fn)).join(); break;
    }
  }

  void Load(Kind kind, const std::string& id) {
    loads[Index(kind)].push_back(id);
    m_Pending[Index(kind)].push_back(id);
    if (!answerLoads) return;
    auto& script = scriptedLoads[Index(kind)];
    std::optional<AdErrorCode> outcome;
    if (!script.empty()) {
      outcome = script.front();
      script.pop_front();
    }
    Resolve(kind, outcome);
  }
  void Resolve(Kind kind, std::optional<AdErrorCode> failure) {
    auto& pending = m_Pending[Index(kind)];
    if (pending.empty()) return;
    std::string id = pending.front();
    pending.pop_front();
    const bool rewarded = kind == Kind::Rewarded;
    if (failure) {
      Raise([this, rewarded, id, code = *failure] {
        (rewarded ? onRewardedLoadFailed : onInterstitialLoadFailed).Invoke(id, AdError{code, "scripted"});
      });
      return;
    }
    m_Ready[Index(kind)].insert(id);
    Raise([this, rewarded, id] { (rewarded ? onRewardedLoaded : onInterstitialLoaded).Invoke(id, Info(id)); });
  }
  void Show(Kind kind, const std::string& id) {
    shows[Index(kind)].push_back(id);
    if (showing || !m_Ready[Index(kind)].count(id)) {
      Showing s{id, kind};
      Raise([this, s] { DisplayFailed(s, AdErrorCode::NotReady); });
      return;
    }
    m_Ready[Index(kind)].erase(id);
    showing = Showing{id, kind};
  }
  void Hidden(const Showing& s) {
    (s.kind == Kind::Rewarded ? onRewardedHidden : onInterstitialHidden).Invoke(s.adUnitId, Info(s.adUnitId));
  }
  void DisplayFailed(const Showing& s, AdErrorCode code) {
    (s.kind == Kind::Rewarded ? onRewardedDisplayFailed : onInterstitialDisplayFailed)
        .Invoke(s.adUnitId, AdError{code, "scripted"}, Info(s.adUnitId));
  }

  std::set<std::string> m_Ready[2];
  std::deque<std::string> m_Pending[2];
};

}  // namespace engine
