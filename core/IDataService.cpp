/*
 * Keeps copies of stored values that could not be read properly, inside the same store. Each
 * record key has an index entry, a JSON array of copy names, which is the only way the copies are
 * found again.
 */
#include "core/IDataService.h"

#include "engine/io/Backups.h"

namespace ZEV {

namespace {
std::string IndexKey(const std::string& key) { return key + ".corrupt.index"; }
std::string BackupPrefix(const std::string& key) { return key + ".corrupt."; }
}  // namespace

std::vector<std::string> IDataService::BackupNames(const std::string& key) {
  std::vector<std::string> names;
  // A missing index reads as an empty array, and one that is not a JSON array gives no names.
  auto index = engine::Json::Parse(GetString(IndexKey(key), "[]"));
  if (!index || !index->is_array()) return names;
  for (const auto& item : *index)
    if (item.is_string()) names.push_back(item.get<std::string>());
  return names;
}

std::string IDataService::KeepBackup(const std::string& key, const std::string& text) {
  std::vector<std::string> names = BackupNames(key);
  const std::string name = engine::Backups::NewName(BackupPrefix(key), names);
  SetString(name, text);
  names.push_back(name);
  // The new name is already in the list, so it counts towards the limit. The trimmed index is
  // written before the single Save.
  for (const std::string& old : engine::Backups::Surplus(BackupPrefix(key), names)) {
    DeleteKey(old);
    std::erase(names, old);
  }
  SetString(IndexKey(key), engine::Json::Dump(engine::JsonNode(names)));
  Save();
  return name;
}

std::string IDataService::GetStringOrBackup(const std::string& key, const std::string& defaultValue) {
  StoredText stored = ReadText(key);
  // A stored empty string is returned as it is, not replaced by the default.
  if (stored.state == StoredText::State::Ok) return stored.text;
  if (stored.state == StoredText::State::Damaged) {
    const std::string name = KeepBackup(key, stored.text);
    engine::Log::Error("stored \"" + key + "\" does not open under this install's key; it was kept as \"" + name +
                       "\" and the default is used");
  }
  return defaultValue;
}

}  // namespace ZEV
