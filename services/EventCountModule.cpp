/*
 * Reads, raises and zeroes per-name counters in the data store, building each key in one shared
 * buffer; without a store, reads give 0 and writes do nothing.
 */
#include "services/EventCountModule.h"

#include "services/DataServiceRef.h"

namespace ZEV {

namespace {
// The returned reference is the buffer itself, so the next call overwrites the earlier key.
const std::string& KeyOf(std::string& buffer, const std::string& eventID) {
  buffer.assign(EventCountModule::COUNT_PREFIX);
  buffer += eventID;
  return buffer;
}
}  // namespace

int EventCountModule::GetCount(const std::string& eventID) const {
  return m_Data ? m_Data->GetInt(KeyOf(m_Key, eventID), 0) : 0;
}

int EventCountModule::IncreaseCount(const std::string& eventID) {
  if (!m_Data) return 0;
  const std::string& key = KeyOf(m_Key, eventID);
  const int count = m_Data->GetInt(key, 0) + 1;
  m_Data->SetInt(key, count);
  return count;
}

void EventCountModule::ResetCount(const std::string& eventID) {
  if (m_Data) m_Data->SetInt(KeyOf(m_Key, eventID), 0);
}

}  // namespace ZEV
