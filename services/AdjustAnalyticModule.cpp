/*
 * Starts the attribution SDK in the constructor and then forwards named events to it. PushEvent
 * looks the name up in DictEvent, drops the event when there is no token, and attaches revenue
 * when the name is on the list given to SetListEventRev, so both must be filled before the events
 * that depend on them are pushed.
 */
#include "services/AdjustAnalyticModule.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"

namespace ZEV {

namespace {
// An empty string counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

AdjustAnalyticModule::AdjustAnalyticModule(const std::string& androidID, const std::string& iosID, bool isAndroid) {
  const std::string& token = isAndroid ? androidID : iosID;
  // The app token is a credential: the line says whether one is set, never what it is.
  engine::Log::Warning("Adjust AppID: " + (IsBlank(token) ? std::string("null") : engine::Log::SECRET_MASK));
  engine::AttributionConfig config;
  config.appToken = token;
  // Production is used unless the stored preference is exactly 1; an absent one reads as 0.
  config.environment = engine::Prefs::GetInt(ADJUST_SANDBOX, 0) == 1 ? engine::AttributionEnvironment::Sandbox
                                                                      : engine::AttributionEnvironment::Production;
  config.allowSuppressLogLevel = true;
  config.preinstallTracking = true;
  config.logLevelSuppress = true;
  config.sendInBackground = false;
  config.eventBuffering = false;
  config.launchDeferredDeeplink = false;
  auto& sdk = engine::PlatformSdks::Attribution();
  sdk.Start(config);
  sdk.TrackThirdPartySharing(true);
  engine::Log::Warning("Adjust enable third party sharing");
  engine::Log::Warning("Adjust Version:" + sdk.SdkVersion());
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const EventParams*) {
  if (IsDisable || !DictEvent) return;
  auto it = DictEvent->find(eventName);
  if (it == DictEvent->end()) return;
  engine::AttributionEvent event;
  event.token = it->second;
  std::string log = "Push Adjust Event:" + eventName + "__" + it->second;
  // For events off this list the value is not sent at all.
  if (std::find(m_ListEventRev.begin(), m_ListEventRev.end(), eventName) != m_ListEventRev.end()) {
    event.revenue = static_cast<double>(value);
    event.currency = "USD";
    char buf[48];
    std::snprintf(buf, sizeof(buf), "__Rev:%g", static_cast<double>(value));
    log += buf;
  }
  engine::PlatformSdks::Attribution().TrackEvent(event);
  engine::Log::Info(log);
}

}  // namespace ZEV
