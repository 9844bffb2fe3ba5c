/*
 * Sends events to the social SDK once it is initialised and caches them before that; a flush
 * replays the cache through the same push path.
 */
#include "services/FBAnalyticEvent.h"

#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"
#include "services/FloatText.h"

namespace ZEV {

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const EventParams* param) {
  if (IsDisable) return;
  auto& sdk = engine::PlatformSdks::Social();
  if (!sdk.IsInitialized()) {
    engine::Log::Info("Push Facebook Event Failed: " + eventName);
    AnalyticEventData::Cache(m_ListCachedEvents, eventName, value, param, m_IsSetUpFailed);
    return;
  }
  engine::Log::Info("Push Facebook Event: " + eventName + ", " + FloatText(value));
  sdk.LogAppEvent(eventName, value, param);
}

void FBAnalyticEvent::PushCachedEvents() {
  if (IsDisable || !engine::PlatformSdks::Social().IsInitialized() || m_ListCachedEvents.empty()) return;
  engine::Log::Info("Push Facebook CachedEvents: " + std::to_string(m_ListCachedEvents.size()));
  // The list is moved out before the replay because PushEvent may append to it again if the SDK is
  // no longer ready, and growing a vector while looping over it invalidates the iterators.
  auto copy = std::move(m_ListCachedEvents);
  m_ListCachedEvents.clear();
  for (const auto& e : copy) PushEvent(e.eventName, e.value, e.Params());
}

}  // namespace ZEV
