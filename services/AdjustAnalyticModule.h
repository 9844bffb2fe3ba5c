#pragma once
// The attribution SDK output: only events with a token in DictEvent are sent, by token, without
// parameters; events on the revenue list carry their value as revenue in "USD". Constructing it
// starts the attribution SDK.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/IAnalyticEvent.h"

namespace ZEV {

class AdjustAnalyticModule : public IAnalyticEvent {
public:
  static constexpr const char* ADJUST_SANDBOX = "ADJUST_SAND_BOX";

  // isAndroid picks which token is the app token.
  AdjustAnalyticModule(const std::string& androidID, const std::string& iosID, bool isAndroid);

  void Init() override {}
  void PushCachedEvents() override {}
  void PushEvent(const std::string& eventName, float value, const EventParams* param) override;
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetListEventRev(std::vector<std::string> listEventRev) { m_ListEventRev = std::move(listEventRev); }
  void PushEventFullAd() {}
  void PushEventRewardAd() {}

  std::optional<std::map<std::string, std::string>> DictEvent;  // none without an event table

private:
  std::vector<std::string> m_ListEventRev;
};

}  // namespace ZEV
