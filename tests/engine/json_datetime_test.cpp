/*
 * Checks that DateTime turns into ISO text and back without losing ticks or kind, and that
 * impossible or out-of-range input gives an empty result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/DateTime.h"
#include "engine/kernel/Clock.h"

namespace {

TEST(JsonDateTime, IsoRoundTripTable) {
  // A fixed offset of 7 * 3600 seconds makes the local case read +07:00 on any machine.
  auto clock = std::make_shared<engine::ManualClockSource>(engine::TimePoint{}, 7 * 3600);
  engine::Clock::SetSource(clock);
  struct Case {
    engine::DateTime t;
    const char* text;
  };
  // The suffix carries the kind: Z, an offset, or none. 1234500 ticks of 100 ns are 0.12345 s,
  // written without trailing zeros.
  const Case cases[] = {
      {engine::DateTime::MinValue(), "0001-01-01T00:00:00"},
      {*engine::DateTime::FromUnixSeconds(0), "1970-01-01T00:00:00Z"},
      {engine::DateTime(engine::DateTime::FromYmdHms(2024, 3, 5, 7, 8, 9).GetTicks() + 1234500), "2024-03-05T07:08:09.12345"},
      {engine::DateTime::FromYmdHms(2023, 7, 7, 10, 0, 0, engine::DateTime::Kind::Local), "2023-07-07T10:00:00+07:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.ToIsoString(), c.text);
    auto back = engine::DateTime::ParseIso(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->GetTicks(), c.t.GetTicks()) << c.text;
    EXPECT_EQ(back->GetKind(), c.t.GetKind()) << c.text;
  }
  // February has 29 days even in the leap year 2024.
  EXPECT_FALSE(engine::DateTime::ParseIso("2024-02-30T00:00:00"));
  EXPECT_FALSE(engine::DateTime::ParseIso("abc"));
  EXPECT_FALSE(engine::DateTime::FromUnixSeconds(INT64_MAX / 2));
  EXPECT_EQ(engine::DateTime::FromYmdHms(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(engine::DateTime::MinValue().DayOfYear(), 1);
  // The source is shared by the process, so it is reset for later tests.
  engine::Clock::SetSource(nullptr);
}

}  // namespace
