#pragma once
// The analytics SDK output. Until the SDK's set-up reports ready, events and user properties wait
// in caches (oldest first; a property's later value replaces the earlier one). A flush while the
// SDK is still not ready does nothing, so waiting costs nothing per push; once the set-up has
// failed only the newest MAX_CACHED_AFTER_FAIL events are kept. Ignored names are dropped when
// they would be sent. Names reach the SDK with spaces and hyphens as underscores; parameters
// become typed SDK parameters after the value and the currency.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/AnalyticEventData.h"
#include "services/IAnalyticEvent.h"
#include "services/ISetUpSdkService.h"

namespace ZEV {

class FirebaseAnalyticModule : public IAnalyticEvent {
public:
  static constexpr size_t MAX_CACHED_AFTER_FAIL = AnalyticEventData::MAX_CACHED_AFTER_FAIL;

  // firebaseSDK is borrowed from the hub, which outlives its outputs.
  FirebaseAnalyticModule(ISetUpSdkService* firebaseSDK, std::vector<std::string> listIgnore);

  bool IsFirebaseReady() const { return m_FirebaseSDK && m_FirebaseSDK->IsReady(); }
  void Init() override {}
  void PushCachedEvents() override;
  void PushEvent(const std::string& eventName, float value, const EventParams* param) override;
  void SetUserProperty(const std::string& name, const std::string& property) override;
  // Hands the id to callback a frame later ("" after logging the error when the request fails).
  void RequestAppInstanceID(std::function<void(const std::string&)> callback);

  size_t CachedEventCount() const { return m_ListCachedEvents.size(); }
  size_t CachedPropertyCount() const { return m_CacheSetProperty.size(); }

private:
  void Cache(const std::string& eventName, float value, const EventParams* param);

  std::vector<AnalyticEventData> m_ListCachedEvents;
  ISetUpSdkService* m_FirebaseSDK;
  std::map<std::string, std::string> m_CacheSetProperty;
  std::vector<std::string> m_ListIgnoredEvent;
  std::string m_SdkName;  // reused between pushes
};

}  // namespace ZEV
