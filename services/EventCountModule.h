#pragma once
// Per-name event counters kept in the plain store under "EventCount." + the exact name. They
// reach the disk with the store's next Save.
#include <string>

namespace ZEV {

class IDataService;

class EventCountModule {
public:
  static constexpr const char* COUNT_PREFIX = "EventCount.";

  explicit EventCountModule(IDataService* dataService) : m_Data(dataService) {}
  static std::string GetSaveKey(const std::string& eventID) { return COUNT_PREFIX + eventID; }
  int GetCount(const std::string& eventID) const;
  // Adds one and returns the new count (the first push of a name gets 1).
  int IncreaseCount(const std::string& eventID);
  void ResetCount(const std::string& eventID);

private:
  IDataService* m_Data;
  mutable std::string m_Key;  // reused: the push path asks for a key on every event
};

}  // namespace ZEV
