/*
 * Simulates advert loading and display with timers on a clock of its own and events posted to the
 * main dispatcher. Advance moves the clock and runs the due timers, which finish initialisation,
 * loads and play time; results reach listeners through Emit, not from inside the call that caused
 * them. A full-screen unit goes from loading to ready, Show uses up that readiness and fills
 * m_Showing, and EndShow empties it again. Banners keep their own state by ad unit and retry
 * failed loads. InitializeSdk must have completed before a load or a banner creation is accepted.
 */
#include "engine/platform/DesktopAdMediationSdk.h"

#include <algorithm>

#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/platform/DesktopAdOverlay.h"

namespace engine {

namespace {
const char* FormatName(DesktopAdMediationSdk::Format format) {
  switch (format) {
    case DesktopAdMediationSdk::Format::Banner: return "BANNER";
    case DesktopAdMediationSdk::Format::Interstitial: return "INTER";
    case DesktopAdMediationSdk::Format::Rewarded: return "REWARDED";
  }
  return "BANNER";
}
}  // namespace

DesktopAdMediationSdk::DesktopAdMediationSdk(DesktopAdSettings settings)
    : m_Settings(std::move(settings)), m_FailsLeft(m_Settings.failFirstLoads) {}

DesktopAdMediationSdk::~DesktopAdMediationSdk() {
  // The overlay belongs to its node and may be gone already, so it is reached through the weak
  // handle. If it is still there, it must hide what it draws.
  if (DesktopAdOverlay* overlay = m_Overlay.Get()) overlay->Detach();
}

DesktopAdOverlay* DesktopAdMediationSdk::AttachOverlay(Node* canvasNode) {
  if (!canvasNode) return nullptr;
  auto* overlay = canvasNode->AddComponent<DesktopAdOverlay>();
  // This needs the SDK to be owned by a shared_ptr. Otherwise the weak pointer is empty, the
  // overlay's Update returns early and the clock stands still.
  overlay->Build(weak_from_this());
  m_Overlay = overlay;
  return overlay;
}

void DesktopAdMediationSdk::Trace(const std::string& text) const { Log::Info("[advert sdk] " + text); }

void DesktopAdMediationSdk::ShowMediationDebugger() {
  if (!m_Initialized) return;
  Trace("mediation debugger: the desktop simulation, no outside networks");
  for (const auto& [unit, banner] : m_Banners)
    Trace(std::string("  banner ") + unit + (banner.loaded ? " loaded" : " not loaded") + (banner.shown ? ", shown" : ""));
  for (int kind = 0; kind < 2; ++kind)
    for (const auto& [unit, state] : m_Units[kind])
      Trace(std::string("  ") + (kind == 0 ? "interstitial " : "rewarded ") + unit +
            (state.ready ? " ready" : state.loading ? " loading" : " not loaded"));
}

// ---- clock -------------------------------------------------------------------------------------

uint64_t DesktopAdMediationSdk::After(float seconds, std::function<void()> fn) {
  // The increment comes first, so ids start at 1 and 0 is free to mean "no timer" in m_PlayTimer.
  const uint64_t id = ++m_NextTimer;
  m_Timers.push_back({m_Now + std::max(0.0f, seconds), id, std::move(fn)});
  return id;
}

// Searches only the waiting timers. One that Advance has already taken out for the current frame
// still runs.
void DesktopAdMediationSdk::Cancel(uint64_t id) {
  std::erase_if(m_Timers, [id](const Timer& t) { return t.id == id; });
}

void DesktopAdMediationSdk::Advance(float seconds) {
  m_Now += std::max(0.0f, seconds);
  // This value feeds the countdown on screen; what ends the play time is the timer set in Show.
  if (m_Showing && !m_Showing->ended) m_Showing->remaining = std::max(0.0f, m_Showing->remaining - seconds);
  // Due timers run in the order they fall due; one a timer adds waits for the next frame at least.
  std::vector<Timer> due;
  // Due timers are moved out before any of them runs, because a callback may call After and grow
  // m_Timers, which would invalidate the iterators. It also stops a retry with zero delay from
  // looping for ever inside one frame.
  for (auto it = m_Timers.begin(); it != m_Timers.end();) {
    if (it->due <= m_Now) {
      due.push_back(std::move(*it));
      it = m_Timers.erase(it);
    } else {
      ++it;
    }
  }
  // The sort is stable, so timers due at the same moment run in the order they were added: due
  // times 1.5, 1.0, 1.0 run as second, third, first.
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (auto& t : due)
    if (t.fn) t.fn();
}

void DesktopAdMediationSdk::Emit(std::function<void(DesktopAdMediationSdk&)> raise) {
  // The posted call can outlive the SDK, so it carries a weak reference to m_Alive, which dies
  // with the object. The check must come before the raw this is used.
  Dispatcher::Main().Post([this, alive = std::weak_ptr<bool>(m_Alive), raise = std::move(raise)]() {
    if (!alive.expired()) raise(*this);
  });
}

// ---- start -------------------------------------------------------------------------------------

void DesktopAdMediationSdk::InitializeSdk() {
  if (m_SdkKey.empty()) {
    Log::Error("[advert sdk] initialisation without an SDK key; it never completes");
    return;
  }
  if (m_Settings.neverInitialize) {
    Log::Warning("[advert sdk] set never to initialise");
    return;
  }
  // Capturing this is enough here: the timer sits in m_Timers and is destroyed with the SDK.
  auto complete = [this] {
    m_Initialized = true;
    Trace("initialised");
    Emit([](DesktopAdMediationSdk& sdk) { sdk.onSdkInitialized.Invoke(sdk.GetSdkConfiguration()); });
  };
  // Once initialised, a further call skips the delay but still raises the event, so a late
  // listener can get its answer.
  if (m_Initialized)
    complete();
  else
    After(m_Settings.initDelay, complete);
}

AdSdkConfiguration DesktopAdMediationSdk::GetSdkConfiguration() const {
  // Clamped before the cast so that the setting maps to a value from 0 to 2; 5 becomes 2.
  const int state = std::clamp(m_Settings.consentDialogState, 0, 2);
  return {m_Settings.countryCode, static_cast<ConsentDialogState>(state)};
}

void DesktopAdMediationSdk::SetHasUserConsent(bool hasConsent) {
  m_HasUserConsent = hasConsent;
  Trace(std::string("user consent ") + (hasConsent ? "given" : "withheld"));
}

// ---- full-screen adverts -----------------------------------------------------------------------

int& DesktopAdMediationSdk::FailsLeft(Format format) {
  // Hands out a reference so that a caller's decrement lasts in m_FailsLeft.
  switch (format) {
    case Format::Banner: return m_FailsLeft.banner;
    case Format::Interstitial: return m_FailsLeft.interstitial;
    case Format::Rewarded: return m_FailsLeft.rewarded;
  }
  return m_FailsLeft.banner;
}

double DesktopAdMediationSdk::Revenue(Format format) const {
  switch (format) {
    case Format::Banner: return m_Settings.revenue.banner;
    case Format::Interstitial: return m_Settings.revenue.interstitial;
    case Format::Rewarded: return m_Settings.revenue.rewarded;
  }
  return 0;
}

AdInfo DesktopAdMediationSdk::Info(const std::string& adUnitId, Format format) const {
  return {adUnitId, FormatName(format), m_Settings.networkName, "", Revenue(format)};
}

bool DesktopAdMediationSdk::IsReady(const std::string& adUnitId, Format format) const {
  const auto& units = m_Units[format == Format::Rewarded ? 1 : 0];
  // Uses find, not the index operator, so asking about a unit that was never loaded adds no entry.
  auto it = units.find(adUnitId);
  return it != units.end() && it->second.ready;
}

// Answers through events alone. A call before initialisation fails, a call during a load adds
// nothing, and a call on a ready unit reports it loaded again without a new delay.
void DesktopAdMediationSdk::Load(const std::string& adUnitId, Format format) {
  const bool rewarded = format == Format::Rewarded;
  auto failed = [rewarded, adUnitId](DesktopAdMediationSdk& sdk, AdError error) {
    (rewarded ? sdk.onRewardedLoadFailed : sdk.onInterstitialLoadFailed).Invoke(adUnitId, error);
  };
  if (!m_Initialized) {
    Emit([failed](DesktopAdMediationSdk& sdk) { failed(sdk, {AdErrorCode::NotInitialized, "not initialised"}); });
    return;
  }
  FullScreenUnit& unit = m_Units[rewarded ? 1 : 0][adUnitId];
  if (unit.loading) return;  // the load in flight answers
  if (unit.ready) {
    Emit([rewarded, adUnitId, info = Info(adUnitId, format)](DesktopAdMediationSdk& sdk) {
      (rewarded ? sdk.onRewardedLoaded : sdk.onInterstitialLoaded).Invoke(adUnitId, info);
    });
    return;
  }
  unit.loading = true;
  Trace(std::string("loading ") + FormatName(format) + " " + adUnitId);
  After(m_Settings.loadDelay, [this, adUnitId, format] { FinishLoad(adUnitId, format); });
}

void DesktopAdMediationSdk::FinishLoad(const std::string& adUnitId, Format format) {
  const bool rewarded = format == Format::Rewarded;
  FullScreenUnit& unit = m_Units[rewarded ? 1 : 0][adUnitId];
  unit.loading = false;
  std::optional<AdError> error;
  // The connection is tested first, so an offline load does not use up a planned failure. Online
  // with a count of 2, the first two loads fail, taking it to 1 and then 0, and the third
  // succeeds.
  if (!m_Settings.internetReachable) {
    error = AdError{AdErrorCode::NetworkError, "no internet"};
  } else if (int& fails = FailsLeft(format); fails > 0) {
    --fails;
    error = AdError{m_Settings.failCode, "failed as set"};
  }
  if (error) {
    Trace(std::string("load failed ") + FormatName(format) + " " + AdErrorCodeName(error->code));
    Emit([rewarded, adUnitId, e = *error](DesktopAdMediationSdk& sdk) {
      (rewarded ? sdk.onRewardedLoadFailed : sdk.onInterstitialLoadFailed).Invoke(adUnitId, e);
    });
    return;
  }
  // Set before the event is queued, so a listener that calls Show from the loaded event finds the
  // unit ready.
  unit.ready = true;
  Trace(std::string("loaded ") + FormatName(format) + " " + adUnitId);
  Emit([rewarded, adUnitId, info = Info(adUnitId, format)](DesktopAdMediationSdk& sdk) {
    (rewarded ? sdk.onRewardedLoaded : sdk.onInterstitialLoaded).Invoke(adUnitId, info);
  });
}

void DesktopAdMediationSdk::Show(const std::string& adUnitId, Format format) {
  const bool rewarded = format == Format::Rewarded;
  const AdInfo info = Info(adUnitId, format);
  auto displayFailed = [this, rewarded, adUnitId, info](AdError error) {
    Trace("display failed " + AdErrorCodeName(error.code));
    Emit([rewarded, adUnitId, info, error](DesktopAdMediationSdk& sdk) {
      (rewarded ? sdk.onRewardedDisplayFailed : sdk.onInterstitialDisplayFailed).Invoke(adUnitId, error, info);
    });
  };
  // Tested before readiness, so a second Show during play reports AlreadyShowing and leaves a
  // ready unit ready.
  if (m_Showing) return displayFailed({AdErrorCode::AlreadyShowing, "an advert is showing"});
  if (!IsReady(adUnitId, format)) return displayFailed({AdErrorCode::NotReady, "no advert ready"});
  // Readiness is spent when the advert starts, so the next load of the same unit can begin while
  // this one still plays.
  m_Units[rewarded ? 1 : 0][adUnitId].ready = false;
  m_Showing = Showing{adUnitId, format, std::max(0.0f, m_Settings.playTime), false};
  Trace(std::string("showing ") + FormatName(format) + " " + adUnitId);
  Emit([rewarded, adUnitId, info](DesktopAdMediationSdk& sdk) {
    (rewarded ? sdk.onRewardedRevenuePaid : sdk.onInterstitialRevenuePaid).Invoke(adUnitId, info);
  });
  // The id is kept so that EndShow can cancel the timer when the advert is skipped. The reward is
  // raised only from this callback, which is why an early skip earns none.
  m_PlayTimer = After(m_Settings.playTime, [this, rewarded, adUnitId, info] {
    // The timer has fired and left the list, so EndShow has nothing to cancel later.
    m_PlayTimer = 0;
    if (!m_Showing) return;
    m_Showing->ended = true;
    m_Showing->remaining = 0;
    if (rewarded)
      Emit([adUnitId, info](DesktopAdMediationSdk& sdk) {
        sdk.onRewardedReceivedReward.Invoke(adUnitId, AdReward{"reward", 1}, info);
      });
  });
}

// The common end for Skip and Close. Hidden is raised either way, so listeners cannot tell from it
// whether the advert played to its end.
void DesktopAdMediationSdk::EndShow() {
  if (!m_Showing) return;
  // A play timer left running would find the next advert in m_Showing, mark it ended too early and
  // could raise a reward for the skipped one.
  if (m_PlayTimer) Cancel(m_PlayTimer);
  m_PlayTimer = 0;
  const bool rewarded = m_Showing->format == Format::Rewarded;
  // Copied before the reset below, which destroys the strings held in m_Showing.
  const std::string adUnitId = m_Showing->adUnitId;
  const AdInfo info = Info(adUnitId, m_Showing->format);
  m_Showing.reset();
  Trace("hidden " + adUnitId);
  Emit([rewarded, adUnitId, info](DesktopAdMediationSdk& sdk) {
    (rewarded ? sdk.onRewardedHidden : sdk.onInterstitialHidden).Invoke(adUnitId, info);
  });
}

void DesktopAdMediationSdk::Skip() { EndShow(); }

void DesktopAdMediationSdk::Close() {
  if (m_Showing && m_Showing->ended) EndShow();
}

// ---- banners -----------------------------------------------------------------------------------

void DesktopAdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  if (!m_Initialized) {
    Emit([adUnitId](DesktopAdMediationSdk& sdk) {
      sdk.onBannerLoadFailed.Invoke(adUnitId, AdError{AdErrorCode::NotInitialized, "not initialised"});
    });
    return;
  }
  Banner& banner = m_Banners[adUnitId];
  banner.position = position;
  // Creating a banner that exists only moves it; a second load starts only if none is running or
  // done.
  if (!banner.loading && !banner.loaded) LoadBanner(adUnitId);
}

void DesktopAdMediationSdk::LoadBanner(const std::string& adUnitId) {
  m_Banners[adUnitId].loading = true;
  After(m_Settings.loadDelay, [this, adUnitId] {
    // Map references stay valid when other banners are added, so this one can be used until the
    // end of the callback.
    Banner& banner = m_Banners[adUnitId];
    banner.loading = false;
    std::optional<AdError> error;
    if (!m_Settings.internetReachable)
      error = AdError{AdErrorCode::NetworkError, "no internet"};
    else if (int& fails = FailsLeft(Format::Banner); fails > 0) {
      --fails;
      error = AdError{m_Settings.failCode, "failed as set"};
    }
    if (error) {
      Emit([adUnitId, e = *error](DesktopAdMediationSdk& sdk) { sdk.onBannerLoadFailed.Invoke(adUnitId, e); });
      // Each retry waits a full loadDelay and there is no limit to them. With a delay of 1 second
      // and 2 planned failures, the banner loads after about 3 seconds; while offline it keeps
      // failing.
      LoadBanner(adUnitId);  // banners keep trying by themselves
      return;
    }
    banner.loaded = true;
    banner.paid = false;
    Emit([adUnitId, info = Info(adUnitId, Format::Banner)](DesktopAdMediationSdk& sdk) {
      sdk.onBannerLoaded.Invoke(adUnitId, info);
    });
    // Covers a banner shown before its load finished. In the other order ShowBanner makes the
    // payment.
    if (banner.shown) PayBanner(adUnitId, banner);
  });
}

void DesktopAdMediationSdk::PayBanner(const std::string& adUnitId, Banner& banner) {
  // Both callers may come too early or repeatedly: a banner not yet loaded pays nothing, and
  // hiding and showing it again does not pay twice.
  if (banner.paid || !banner.loaded) return;
  banner.paid = true;
  Emit([adUnitId, info = Info(adUnitId, Format::Banner)](DesktopAdMediationSdk& sdk) {
    sdk.onBannerRevenuePaid.Invoke(adUnitId, info);
  });
}

void DesktopAdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    const std::string& value) {
  // A parameter for a banner not created yet is dropped, though it is still traced in verbose
  // mode.
  auto it = m_Banners.find(adUnitId);
  if (it != m_Banners.end()) it->second.extras[key] = value;
  if (m_Verbose) Trace("banner " + adUnitId + " " + key + "=" + value);
}

void DesktopAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  auto it = m_Banners.find(adUnitId);
  if (it != m_Banners.end()) it->second.background = color;
}

void DesktopAdMediationSdk::ShowBanner(const std::string& adUnitId) {
  auto it = m_Banners.find(adUnitId);
  if (it == m_Banners.end()) {
    Log::Warning("[advert sdk] show of a banner never created");
    return;
  }
  // The wish to show is kept even while the load is running, and the banner becomes visible when
  // it succeeds.
  it->second.shown = true;
  PayBanner(adUnitId, it->second);
}

void DesktopAdMediationSdk::HideBanner(const std::string& adUnitId) {
  auto it = m_Banners.find(adUnitId);
  if (it != m_Banners.end()) it->second.shown = false;
}

bool DesktopAdMediationSdk::BannerVisible() const {
  return std::any_of(m_Banners.begin(), m_Banners.end(), [](const auto& b) { return b.second.shown && b.second.loaded; });
}

BannerPosition DesktopAdMediationSdk::BannerPlace() const {
  // With several banners visible, the first in ad unit order decides the place.
  for (const auto& [id, banner] : m_Banners)
    if (banner.shown && banner.loaded) return banner.position;
  return BannerPosition::BottomCenter;
}

// The width argument is ignored by this SDK, so -1 is a mere filler. A height of 50 at density 2
// gives 100 pixels.
float DesktopAdMediationSdk::BannerPixelHeight() const { return GetAdaptiveBannerHeight(-1) * GetScreenDensity(); }

}  // namespace engine
