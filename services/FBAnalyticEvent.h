#pragma once
// The social SDK output: events wait in a cache until the social SDK is initialised, then go to
// its app-events log with the value to sum and the parameters unchanged. Once the hub reports
// that the social SDK's set-up failed, the cache keeps only the newest
// AnalyticEventData::MAX_CACHED_AFTER_FAIL events, as the analytics SDK output does.
#include <vector>

#include "services/AnalyticEventData.h"
#include "services/IAnalyticEvent.h"

namespace ZEV {

class FBAnalyticEvent : public IAnalyticEvent {
public:
  void Init() override {}
  void PushCachedEvents() override;
  void PushEvent(const std::string& eventName, float value, const EventParams* param) override;
  void SetUserProperty(const std::string&, const std::string&) override {}
  size_t CachedEventCount() const { return m_ListCachedEvents.size(); }
  // The social SDK's set-up reported failure (a later set-up may still succeed).
  void SetUpFailed() { m_IsSetUpFailed = true; }

private:
  std::vector<AnalyticEventData> m_ListCachedEvents;
  bool m_IsSetUpFailed = false;
};

}  // namespace ZEV
