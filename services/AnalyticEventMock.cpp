#include "services/AnalyticEventMock.h"

#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace ZEV {

void AnalyticEventMock::PushEvent(const std::string& eventName, float, const EventParams* param) {
  if (IsDisable) return;
  engine::Log::Info("AnalyticMockEvent " + eventName + ": " + (param ? engine::Json::Dump(param->ToJson()) : "null"));
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
  if (IsDisable) return;
  engine::Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
}

}  // namespace ZEV
