#pragma once
// One variant of one A/B test placed in time: the test, its date (yyyymmdd) and the variant's
// version. The A/B controllers compare these records to decide which tests' results and which
// variant apply to a player. The test is borrowed from the configuration, which outlives it.
#include <cstdint>
#include <map>
#include <vector>

namespace ZEV {

class ABTestConfig;

class ABTestDate {
public:
  const ABTestConfig* config = nullptr;
  int32_t date = 0;
  int32_t version = 0;

  // Called on the player's test: the latest of dictOverrideDate lying between this date and
  // activeDate's (both included) whose dictApplyOverride entry is true goes to overrideDate; none
  // gives -1 and false.
  bool IsOverrideResult(const ABTestDate& activeDate, const std::vector<int32_t>& dictOverrideDate,
                        const std::map<int32_t, bool>& dictApplyOverride, int32_t& overrideDate) const;
  // This test's result applies: it lies at or before an override date, or before curTest.
  bool IsApplyResult(const ABTestDate& curTest, int32_t overrideDate) const;
  // The player's own variant applies: this date is at or after the override date.
  bool IsApplyUpdate(int32_t overrideDate) const;
};

}  // namespace ZEV
