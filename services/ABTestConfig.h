#pragma once
// One A/B test as the designer sets it in the services configuration. Its names carry its data:
// the key is "AB_" and the test's date yyyymmdd, a variant is the key, "_v" and its number, and
// the test's handlers are "ResultAb"/"UpdateAb" and the date. The operations below parse those
// names and nothing else; AnalyticABTestModule::SetUpTest rejects a test whose names break them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonTable.h"

namespace ZEV {

class ABTestDate;
class ABTestRandom;

class ABTestConfig {
public:
  static constexpr const char* RESULT_PREFIX = "ResultAb";
  static constexpr const char* UPDATE_PREFIX = "UpdateAb";

  std::string KeyName;
  bool IsActive = false;
  bool IsOnlyNewInstall = false;
  bool IsOverride = false;  // kept in the asset; nothing acts on it
  std::vector<std::string> ListEventsAB;
  std::vector<int32_t> ListRandomRatio;
  int32_t DefaultValue = 0;
  bool IsForceValue = false;
  int32_t ForceValue = 0;
  std::string platform;
  std::string customResultAction;
  std::string customUpdateAction;
  bool isSemiOverride = false;
  float percentOverride = 0;  // 0 to 100

  // The number after the key's last "_"; 0 when there is none (TryDate tells the two apart).
  int32_t Date() const { return TryDate().value_or(0); }
  std::optional<int32_t> TryDate() const;
  // The number after the last "v" of the variant at abValue; 0, logged, when there is none.
  int32_t GetVersion(int32_t abValue) const;
  ABTestDate GetAbTestDate(int32_t abValue) const;
  std::string GetUpdateAbTestAction() const;
  std::string GetResultAbTestAction() const;
  // The update handler's name for prefix "UpdateAb", the result handler's for any other.
  std::string GetAbTestAction(std::string_view prefix) const;
  // True when either platform text is blank, else the two compared ignoring case.
  bool IsPlatform(const std::string& other) const;
  // The semi-override draw: a number of [0, 100] at most percentOverride; false for 0 or less.
  bool CheckSemiOverride() const;
  bool CheckSemiOverride(ABTestRandom& random) const;
  // The last variant name; none without variants.
  std::optional<std::string> GetLastAbName() const;
  // Weights all 1; variants after the first renumbered from the first one's number up by one.
  void SetDefaultRatioAndAB();

  // The text a variant name reports: its third "_" segment without the first character ("83" of
  // "AB_20230712_v83"); none when the name has fewer than three segments or that one is empty.
  static std::optional<std::string> ReportedSegment(std::string_view variantName);
  // Whole decimal text (an optional sign, digits, nothing else), or none.
  static std::optional<int32_t> ParseDecimal(std::string_view text);

  static const engine::JsonTable<ABTestConfig>& JsonTable();
};

}  // namespace ZEV
