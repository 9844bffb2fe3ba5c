#pragma once
// The desktop analytics SDK: its dependency check always passes (a frame later), and every event
// and user property is written as a JSON line to analytics/analytics.jsonl and to the debug log.
#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine {

class DesktopAnalyticsSdk : public IAnalyticsSdk {
public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr const char* APP_ID = "desktop-analytics";

  DesktopAnalyticsSdk() : m_File(FILE_NAME) {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  std::string AppId() const override { return APP_ID; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsSdkParam>& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  // A random id made once per data folder and kept in analytics/app_instance_id.
  void RequestAppInstanceId(std::function<void(const std::string&, const std::string&)> done) override;

private:
  JsonLinesFile m_File;
};

}  // namespace engine
