/*
 * Turns game events into typed SDK log calls once the set-up object reports ready, and holds
 * events and user properties back until then. PushEvent either caches an event or converts and
 * sends it. PushCachedEvents moves each cache aside and feeds its entries through the ordinary
 * entry points, events before properties. Nothing here starts a flush when the SDK becomes ready,
 * so a caller has to run it.
 */
#include "services/FirebaseAnalyticModule.h"

#include <algorithm>

#include "engine/kernel/Log.h"
#include "engine/platform/PlatformSdks.h"
#include "services/FloatText.h"

namespace ZEV {

namespace {

// "level" may hold any number; anything else leaves the value as it was.
bool LevelAsFloat(const engine::AnalyticsValue& v, float& out) {
  // A float holds whole numbers exactly only up to 2^24, so a level of 16777217 comes out as
  // 16777216.
  if (auto* i = std::get_if<int32_t>(&v)) out = static_cast<float>(*i);
  else if (auto* l = std::get_if<int64_t>(&v)) out = static_cast<float>(*l);
  else if (auto* f = std::get_if<float>(&v)) out = *f;
  else if (auto* d = std::get_if<double>(&v)) out = static_cast<float>(*d);
  else return false;
  return true;
}

}  // namespace

FirebaseAnalyticModule::FirebaseAnalyticModule(ISetUpSdkService* firebaseSDK, std::vector<std::string> listIgnore)
    : m_FirebaseSDK(firebaseSDK), m_ListIgnoredEvent(std::move(listIgnore)) {}

void FirebaseAnalyticModule::Cache(const std::string& eventName, float value, const EventParams* param) {
  engine::Log::Info("Push Firebase Event Failed: " + eventName);
  // A missing set-up object counts as not ready but not as failed, so the last argument is then
  // false.
  AnalyticEventData::Cache(m_ListCachedEvents, eventName, value, param,
                           m_FirebaseSDK && m_FirebaseSDK->GetState() == SdkState::FailInit);
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const EventParams* param) {
  if (IsDisable) return;
  // Readiness is tested before the ignore list, so an ignored name still enters the cache while
  // waiting and is dropped on the replay.
  if (!IsFirebaseReady()) return Cache(eventName, value, param);
  if (std::find(m_ListIgnoredEvent.begin(), m_ListIgnoredEvent.end(), eventName) != m_ListIgnoredEvent.end()) return;

  // Only the SDK gets the rewritten name: "level-up now" is sent as "level_up_now", while the
  // ignore list and the log use the original.
  m_SdkName = eventName;
  std::replace(m_SdkName.begin(), m_SdkName.end(), ' ', '_');
  std::replace(m_SdkName.begin(), m_SdkName.end(), '-', '_');
  if (param) {
    // A numeric "level" replaces the value passed in: value 1 with level 7 reports 7, and the
    // level still goes out as its own parameter below. A text or bool level leaves the 1.
    if (const auto* level = param->Find("level")) LevelAsFloat(*level, value);
  }

  std::vector<engine::AnalyticsSdkParam> list;
  list.reserve(2 + (param ? param->Size() : 0));
  list.push_back({engine::IAnalyticsSdk::PARAMETER_VALUE, static_cast<double>(value)});
  list.push_back({engine::IAnalyticsSdk::PARAMETER_CURRENCY, std::string("USD")});
  if (param) {
    for (const auto& [key, v] : *param) {
      if (std::holds_alternative<std::monostate>(v)) {
        engine::Log::Warning("Firebase doesn't support this type");
        continue;
      }
      // Numbers are widened to int64 or double, and a bool becomes 1 or 0.
      if (auto* i = std::get_if<int32_t>(&v)) list.push_back({key, static_cast<int64_t>(*i)});
      else if (auto* l = std::get_if<int64_t>(&v)) list.push_back({key, *l});
      else if (auto* f = std::get_if<float>(&v)) list.push_back({key, static_cast<double>(*f)});
      else if (auto* d = std::get_if<double>(&v)) list.push_back({key, *d});
      else if (auto* s = std::get_if<std::string>(&v)) list.push_back({key, *s});
      else if (auto* b = std::get_if<bool>(&v)) list.push_back({key, static_cast<int64_t>(*b ? 1 : 0)});
      else engine::Log::Warning("Firebase doesn't support this type");
    }
  }
  engine::Log::Info("Push Firebase Event: " + eventName + ", " + FloatText(value));
  engine::PlatformSdks::Analytics().LogEvent(m_SdkName, list);
}

void FirebaseAnalyticModule::PushCachedEvents() {
  if (IsDisable) return;
  // Nothing can leave while the SDK is not ready; re-caching every entry on each push only cost time.
  if (!IsFirebaseReady()) return;
  if (!m_ListCachedEvents.empty()) {
    engine::Log::Info("Push Firebase Cached Events: " + std::to_string(m_ListCachedEvents.size()));
    // Replayed entries run through the whole of PushEvent, so the ignore list and the level rule
    // apply only now. Should readiness be lost midway, the rest land in the emptied list again.
    auto copy = std::move(m_ListCachedEvents);
    m_ListCachedEvents.clear();
    for (const auto& e : copy) PushEvent(e.eventName, e.value, e.Params());
  }
  if (!m_CacheSetProperty.empty()) {
    engine::Log::Info("Set Firebase Cached Property: " + std::to_string(m_CacheSetProperty.size()));
    // SetUserProperty writes to this map while the SDK is not ready, so the loop runs over a
    // separate copy.
    auto copy = std::move(m_CacheSetProperty);
    m_CacheSetProperty.clear();
    for (const auto& [name, value] : copy) SetUserProperty(name, value);
  }
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property) {
  if (IsDisable) return;
  if (IsFirebaseReady())
    engine::PlatformSdks::Analytics().SetUserProperty(name, property);
  else
    m_CacheSetProperty[name] = property;
}

void FirebaseAnalyticModule::RequestAppInstanceID(std::function<void(const std::string&)> callback) {
  // The handler owns the callback and holds no pointer to this module, so a late answer does not
  // need the module to be alive.
  engine::PlatformSdks::Analytics().RequestAppInstanceId(
      [callback = std::move(callback)](const std::string& id, const std::string& error) {
        if (!error.empty()) {
          engine::Log::Error(error);
          if (callback) callback("");
          return;
        }
        if (callback) callback(id);
      });
}

}  // namespace ZEV
