/*
 * Turns the current time into two usage counters, with the times stored as decimal text and the
 * counters as integers. UpdateTime reads the stored state, compares it with the given time and
 * writes the new state back; without a data service it returns at once and the counters keep their
 * values.
 */
#include "services/RetentionModule.h"

#include <charconv>

#include "engine/kernel/Log.h"
#include "services/DataServiceRef.h"

namespace ZEV {

namespace {
int64_t LocalDay(const engine::DateTime& t) { return t.GetTicks() / engine::DateTime::TICKS_PER_DAY; }
}  // namespace

std::optional<int64_t> RetentionModule::ReadTicks(const char* key) const {
  if (!m_Data->HasKey(key)) return std::nullopt;
  const std::string text = m_Data->GetString(key, "");
  int64_t ticks = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text has to parse: "12x" stops at the x and is rejected, as is a negative count.
  if (ec != std::errc() || p != text.data() + text.size() || text.empty() || ticks < 0) {
    engine::Log::Warning(std::string("Retention: stored ") + key + " is not a number; treated as absent");
    return std::nullopt;
  }
  return ticks;
}

void RetentionModule::UpdateTimeNow() {
  if (!m_Time) return UpdateTime(engine::DateTime::Now());
  UpdateTime(TimeNowToLocal(*m_Time));
}

void RetentionModule::UpdateTime(const engine::DateTime& nowLocal) {
  if (!m_Data) return;
  const int64_t now = nowLocal.GetTicks();
  int64_t first = now;
  int64_t last = now;
  const auto storedFirst = ReadTicks(FIRST_TIME_KEY);
  if (storedFirst) {
    first = *storedFirst;
    // With no readable last time, now stands in, so the date counter does not rise on this call.
    last = ReadTicks(LAST_TIME_KEY).value_or(now);
  } else {
    m_Data->SetString(FIRST_TIME_KEY, std::to_string(first));
    m_Data->SetString(LAST_TIME_KEY, std::to_string(last));
  }
  m_FirstTime = engine::DateTime(first, engine::DateTime::Kind::Local);
  m_LastTime = engine::DateTime(last, engine::DateTime::Kind::Local);
  m_CountDate = m_Data->GetInt(COUNT_DATE_KEY, 1);
  m_CountDay = m_Data->GetInt(COUNT_DAY_KEY, 1);
  // m_LastTime still holds the previous use here, not now. Going from 23:50 to 00:10 adds 1 after
  // only 20 minutes, because calendar days are compared and not elapsed time.
  if (LocalDay(m_LastTime) != LocalDay(nowLocal)) m_CountDate += 1;
  m_Data->SetString(LAST_TIME_KEY, std::to_string(now));
  const int64_t days = (now - m_FirstTime.GetTicks()) / engine::DateTime::TICKS_PER_DAY;  // truncates toward zero
  // 49 hours after the first use give days = 2 and a count of 3. If now lies a full day or more
  // before the first use, days is negative and the stored count stays.
  if (days >= 0) m_CountDay = static_cast<int>(days + 1);
  m_Data->SetInt(COUNT_DATE_KEY, m_CountDate);
  m_Data->SetInt(COUNT_DAY_KEY, m_CountDay);
}

}  // namespace ZEV
