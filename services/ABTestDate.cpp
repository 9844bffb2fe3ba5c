/*
 * Compares yyyymmdd dates as plain integers to find the override date and to decide whether a
 * test's result or the player's variant applies.
 */
#include "services/ABTestDate.h"

#include <algorithm>
#include <functional>

namespace ZEV {

bool ABTestDate::IsOverrideResult(const ABTestDate& activeDate, const std::vector<int32_t>& dictOverrideDate,
                                  const std::map<int32_t, bool>& dictApplyOverride, int32_t& overrideDate) const {
  // A sorted copy, newest first, makes the first match the latest one.
  std::vector<int32_t> latestFirst = dictOverrideDate;
  std::sort(latestFirst.begin(), latestFirst.end(), std::greater<>());
  for (int32_t d : latestFirst) {
    if (d < date || d > activeDate.date) continue;
    auto apply = dictApplyOverride.find(d);
    if (apply == dictApplyOverride.end() || !apply->second) continue;
    overrideDate = d;
    return true;
  }
  overrideDate = -1;
  return false;
}

bool ABTestDate::IsApplyResult(const ABTestDate& curTest, int32_t overrideDate) const {
  // An overrideDate of -1 turns the first half off, leaving the date < curTest.date check.
  return (overrideDate >= 0 && date <= overrideDate) || date < curTest.date;
}

bool ABTestDate::IsApplyUpdate(int32_t overrideDate) const { return date >= overrideDate; }

}  // namespace ZEV
