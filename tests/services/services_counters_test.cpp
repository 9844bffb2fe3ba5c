/*
 * Checks the event counter and the retention counter against a real preferences store, so that
 * both the returned numbers and the stored keys can be read back. The retention test feeds one
 * module a list of times in order, and each expected pair depends on the rows before it.
 */
#include <gtest/gtest.h>

#include "core/PlayerPrefsModule.h"
#include "engine/io/DateTime.h"
#include "services/EventCountModule.h"
#include "services/RetentionModule.h"
#include "services_fixture.h"

using namespace ZEV;
using engine::DateTime;

namespace {

class CountersTest : public services_test::ServicesFixture {
public:
  PlayerPrefsModule store;
};

TEST_F(CountersTest, CountsPerExactName) {
  EventCountModule counts(&store);
  EXPECT_EQ(counts.IncreaseCount("show_full_ad"), 1);
  EXPECT_EQ(store.GetInt("EventCount.show_full_ad", 0), 1);
  // Names are case-sensitive, so this one starts its own count at 1.
  EXPECT_EQ(counts.IncreaseCount("Show_full_ad"), 1);
  EXPECT_EQ(counts.IncreaseCount("show_full_ad"), 2);
  EXPECT_EQ(counts.GetCount("never"), 0);
}

struct Step {
  DateTime at;
  int dx;
  int dy;
};

TEST_F(CountersTest, DayCountsAcrossMidnightAndAClockSetBack) {
  RetentionModule retention(&store, nullptr);
  // The second number is one plus the whole days since first use: from 5 March 23:50 to 14 March
  // 23:55 is 9 days and 5 minutes, so 10. The first number rises with each change of date, even a
  // backward one.
  const Step steps[] = {
      {DateTime::FromYmdHms(2024, 3, 5, 23, 50), 1, 1},   // first use
      {DateTime::FromYmdHms(2024, 3, 5, 23, 51), 1, 1},   // same day
      {DateTime::FromYmdHms(2024, 3, 6, 0, 10), 2, 1},    // new date, 20 minutes elapsed
      {DateTime::FromYmdHms(2024, 3, 6, 23, 50), 2, 2},   // 24 hours after the first
      {DateTime::FromYmdHms(2024, 3, 14, 23, 55), 3, 10}, // day 10
      {DateTime::FromYmdHms(2024, 3, 5, 12, 0), 4, 1},    // less than a day before the first
      {DateTime::FromYmdHms(2024, 3, 1, 12, 0), 5, 1},    // whole days before: Dy kept
  };
  for (const auto& s : steps) {
    retention.UpdateTime(s.at);
    EXPECT_EQ(retention.GetCountDate(), s.dx) << s.at.ToString();
    EXPECT_EQ(retention.GetCountDay(), s.dy) << s.at.ToString();
  }
}

TEST_F(CountersTest, StoredTimeThatIsNotANumberCountsAsAbsent) {
  store.SetString(RetentionModule::FIRST_TIME_KEY, "yesterday");
  RetentionModule retention(&store, nullptr);
  retention.UpdateTime(DateTime::FromYmdHms(2024, 3, 5, 10, 0));
  EXPECT_EQ(retention.GetCountDay(), 1);
  // The unreadable text is replaced by the current time in ticks, which makes this the first use.
  EXPECT_EQ(store.GetString(RetentionModule::FIRST_TIME_KEY, ""),
            std::to_string(DateTime::FromYmdHms(2024, 3, 5, 10, 0).GetTicks()));
}

}  // namespace
