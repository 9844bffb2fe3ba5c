#pragma once
// The A/B variant store over the plain preference store. At every start-up the hub hands it each
// configured test: the test is checked (every check runs and logs "AB ..."), registered when sound
// (inactive tests too, so reads know them), and, when the player takes part and has no variant
// yet, a variant is drawn once by weight and kept under the test's key for every later run, with
// the app's bundle version under "Ver" and the key. The draw is reported through actionLog.
// Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "services/ABTestRandom.h"
#include "services/IAnalyticABTestService.h"

namespace ZEV {

class IDataService;

class AnalyticABTestModule : public IAnalyticABTestService {
public:
  static constexpr const char* VERSION_PREFIX = "Ver";

  explicit AnalyticABTestModule(IDataService* data, std::shared_ptr<ABTestRandom> random = nullptr);

  void SetUpTest(std::shared_ptr<ABTestConfig> config, int versionCode, bool isNewInstall,
                 std::function<void(const std::string&)> actionLog) override;
  bool IsActive(const std::string& keyNameAB) const override;
  bool HasValue(const std::string& keyNameAB) const override;
  // Unregistered key: the stored value or defaultValue. Registered: ForceValue when forced, else
  // the stored value or the test's DefaultValue, reduced modulo the variant count unless negative.
  int GetValue(const std::string& keyNameAB, int defaultValue) const override;
  void SetValue(const std::string& keyNameAB, int value) override;
  ABTestConfig* GetConfig(const std::string& keyNameAB) const override;

  // A variant index drawn by weight (weights below 1 never drawn); any index of [0, itemLength)
  // without weights or when no weight is positive.
  int GetRandomIndexByRatioList(const std::vector<int32_t>& ratio, int itemLength);

private:
  // Runs every check, logs each failure; true when none was an error.
  bool CheckTest(const ABTestConfig& config) const;

  IDataService* m_Data;
  std::map<std::string, std::shared_ptr<ABTestConfig>> m_Configs;
  std::shared_ptr<ABTestRandom> m_Random;
};

}  // namespace ZEV
