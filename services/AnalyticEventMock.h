#pragma once
// The output used in the editor or with analytics switched off: every event and property goes
// to the debug log only.
#include "services/IAnalyticEvent.h"

namespace ZEV {

class AnalyticEventMock : public IAnalyticEvent {
public:
  void Init() override {}
  void PushCachedEvents() override {}
  void PushEvent(const std::string& eventName, float value, const EventParams* param) override;
  void SetUserProperty(const std::string& name, const std::string& property) override;
};

}  // namespace ZEV
