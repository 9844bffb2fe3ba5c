#pragma once
// First and last use of the install and two day numbers sent with every event: "Dx", on how many
// different local calendar days the app was used, and "Dy", which whole 24-hour period since the
// first use this is. Kept in the plain store; updated on each successful server-time refresh.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/DateTime.h"

namespace ZEV {

class IDataService;
class ITimeServer;

class RetentionModule {
public:
  static constexpr const char* FIRST_TIME_KEY = "Retention.FirstTime";
  static constexpr const char* LAST_TIME_KEY = "Retention.LastTime";
  static constexpr const char* COUNT_DATE_KEY = "Retention.CountDate";
  static constexpr const char* COUNT_DAY_KEY = "Retention.CountDay";

  RetentionModule(IDataService* dataService, ITimeServer* timeServer) : m_Data(dataService), m_Time(timeServer) {}

  // Reads the time now (server time in local time, else the local clock) and updates the counts.
  void UpdateTimeNow();
  // The same with a given local time (the test seam behind UpdateTimeNow).
  void UpdateTime(const engine::DateTime& nowLocal);
  int GetCountDate() const { return m_CountDate; }
  int GetCountDay() const { return m_CountDay; }

private:
  // A stored tick count; a text that is not a decimal number counts as absent.
  std::optional<int64_t> ReadTicks(const char* key) const;

  IDataService* m_Data;
  ITimeServer* m_Time;
  engine::DateTime m_FirstTime;
  engine::DateTime m_LastTime;
  int m_CountDate = 1;
  int m_CountDay = 1;
};

}  // namespace ZEV
