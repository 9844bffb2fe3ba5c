/*
 * Keeps typed values in one process-wide store, filled from a JSON file on first use and written
 * back by Save. Getters and setters reach it through Loaded, which triggers the first Load. In the
 * file each key maps to a pair of type tag and value, such as "volume": ["f", 0.5]. The dirty flag
 * lets Save skip needless writes. The frozen flag blocks writing, while reads and changes in
 * memory go on working.
 */
#include "engine/io/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/io/Backups.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/kernel/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::filesystem::path file;  // empty: the default in the data folder
  // Sorted by key, which HasKeyWithPrefix relies on.
  std::map<std::string, Value> values;
  bool loaded = false;
  bool dirty = false;
  bool frozen = false;  // the file could not be read: it must not be replaced this run
};

Store& S() {
  static Store s_Store;
  return s_Store;
}

std::filesystem::path CurrentFile() {
  auto& s = S();
  return s.file.empty() ? Paths::DataFile("prefs.json") : s.file;
}

// Drops everything in memory, unsaved changes included, and judges the file afresh.
void Load() {
  auto& s = S();
  s.values.clear();
  // Set before reading, so a missing or damaged file also counts as loaded and is not tried again
  // by each getter.
  s.loaded = true;
  s.dirty = false;
  s.frozen = false;
  const auto path = CurrentFile();
  Files::ReadResult file = Files::Read(path);
  if (file.Missing()) return;
  if (file.Unreadable()) {
    s.frozen = true;
    DataFolder::ReportUnreadable(path, file.reason);
    return;
  }
  try {
    auto doc = nlohmann::json::parse(file.bytes);
    for (auto& [key, entry] : doc.items()) {
      // at() throws when the entry is not an array or is too short, so one malformed entry sends
      // the whole file to the handler below. An unknown tag does not throw; that entry is skipped.
      const std::string type = entry.at(0).get<std::string>();
      if (type == "i")
        s.values[key] = entry.at(1).get<int>();
      else if (type == "f")
        s.values[key] = entry.at(1).get<float>();
      else if (type == "s")
        s.values[key] = entry.at(1).get<std::string>();
    }
  } catch (const std::exception&) {
    // Keep the damaged file for support, start empty, and never overwrite an earlier copy.
    s.values.clear();
    // Once a copy exists the store stays unfrozen, so a later Save may replace the damaged file.
    const auto copy = Backups::KeepFile(path, "corrupt", file.bytes);
    if (copy.empty()) {
      s.frozen = true;  // no copy could be made: the damaged file itself stays
      Log::Error("the preference file was damaged and no copy of it could be kept; it is left untouched");
    } else {
      Log::Error("the preference file was damaged; a copy was kept as " + copy.filename().string());
    }
  }
}

Store& Loaded() {
  auto& s = S();
  if (!s.loaded) Load();
  return s;
}

// A value stored under another type reads as absent: after SetInt("n", 3), GetFloat("n", 1.5f)
// gives 1.5.
template <typename T>
std::optional<T> Get(const std::string& key) {
  auto& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::nullopt;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

// Replaces any earlier value along with its type, and marks the store dirty even when the value is
// the same.
void Set(const std::string& key, Value v) {
  auto& s = Loaded();
  s.values[key] = std::move(v);
  s.dirty = true;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int d) { return Get<int>(key).value_or(d); }
float Prefs::GetFloat(const std::string& key, float d) { return Get<float>(key).value_or(d); }
std::string Prefs::GetString(const std::string& key, const std::string& d) {
  return Get<std::string>(key).value_or(d);
}
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

bool Prefs::HasKeyWithPrefix(std::string_view prefix) {
  auto& s = Loaded();
  // Keys sharing a prefix sit next to each other in the map, and lower_bound lands on the first of
  // them if there is one. With keys "a", "snd.vol" and "z", the prefix "snd." lands on "snd.vol".
  auto it = s.values.lower_bound(std::string(prefix));
  return it != s.values.end() && std::string_view(it->first).substr(0, prefix.size()) == prefix;
}

void Prefs::DeleteKey(const std::string& key) {
  auto& s = Loaded();
  if (s.values.erase(key)) s.dirty = true;
}

void Prefs::DeleteAll() {
  auto& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

bool Prefs::Save() {
  auto& s = Loaded();
  // Checked before frozen, so a frozen store with no changes still reports success.
  if (!s.dirty) return true;
  if (s.frozen) {
    Log::Error("the preference file could not be read at start; it is not written this run");
    return false;
  }
  // Starting from an object makes an empty store come out as {} and not null. Invalid UTF-8 in a
  // string is replaced when dumped, where the default handling would throw.
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    if (const int* i = std::get_if<int>(&value))
      doc[key] = nlohmann::json::array({"i", *i});
    else if (const float* f = std::get_if<float>(&value))
      doc[key] = nlohmann::json::array({"f", *f});
    else
      doc[key] = nlohmann::json::array({"s", std::get<std::string>(value)});
  }
  // Values may hold enciphered secrets: the file is for this user only.
  if (!Files::WriteAtomic(CurrentFile(), doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0600))
    return false;
  // Cleared only after a successful write, so the next Save tries again after a failure.
  s.dirty = false;
  return true;
}

void Prefs::SetFile(std::filesystem::path file) {
  // The path must change before Load, which reads whatever CurrentFile names.
  S().file = std::move(file);
  Load();
}

std::filesystem::path Prefs::File() { return CurrentFile(); }

void Prefs::Reload() { Load(); }

bool Prefs::IsFrozen() { return Loaded().frozen; }

// Loading comes first because a first Load after the flag was set would clear it again.
void Prefs::Freeze() { Loaded().frozen = true; }

}  // namespace engine
