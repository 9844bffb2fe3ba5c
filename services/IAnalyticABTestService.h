#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/ABTestConfig.h"

namespace ZEV {

// The A/B variant store.
class IAnalyticABTestService {
public:
  virtual ~IAnalyticABTestService() = default;
  // actionLog gets the drawn variant name when a draw is reported.
  virtual void SetUpTest(std::shared_ptr<ABTestConfig> config, int versionCode, bool isNewInstall,
                         std::function<void(const std::string&)> actionLog) = 0;
  virtual bool IsActive(const std::string& keyNameAB) const = 0;
  virtual bool HasValue(const std::string& keyNameAB) const = 0;
  virtual int GetValue(const std::string& keyNameAB, int defaultValue) const = 0;
  virtual void SetValue(const std::string& keyNameAB, int value) = 0;
  virtual ABTestConfig* GetConfig(const std::string& keyNameAB) const = 0;
};

}  // namespace ZEV
