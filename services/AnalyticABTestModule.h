#pragma once
// The A/B variant store over the plain store. This form registers tests and reads and writes the
// kept variant indexes; it draws no variants, so no report is made.
#include <map>

#include "services/IAnalyticABTestService.h"

namespace ZEV {

class IDataService;

class AnalyticABTestModule : public IAnalyticABTestService {
public:
  explicit AnalyticABTestModule(IDataService* data) : m_Data(data) {}
  void SetUpTest(std::shared_ptr<ABTestConfig> config, int versionCode, bool isNewInstall,
                 std::function<void(const std::string&)> actionLog) override;
  bool IsActive(const std::string& keyNameAB) const override;
  bool HasValue(const std::string& keyNameAB) const override;
  int GetValue(const std::string& keyNameAB, int defaultValue) const override;
  void SetValue(const std::string& keyNameAB, int value) override;
  ABTestConfig* GetConfig(const std::string& keyNameAB) const override;

private:
  IDataService* m_Data;
  std::map<std::string, std::shared_ptr<ABTestConfig>> m_Configs;
};

}  // namespace ZEV
