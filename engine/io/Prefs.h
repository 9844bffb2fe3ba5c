#pragma once
// The key-value preference store (int, float, string), kept as one JSON file in the data folder.
// Writes stay in memory until Save(), which replaces the file atomically (the App also saves on
// pause and quit). Main thread only.
//
// Only a missing file starts an empty store. A file that does not parse is copied aside first
// (prefs.json.corrupt.<stamp>, engine/io/Backups.h). A file that exists but cannot be read is
// reported (DataFolder::ReportUnreadable) and never replaced: saving is refused for the run.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static bool HasKeyWithPrefix(std::string_view prefix);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();

  // The file behind the store (default: prefs.json in the data folder). Switching files drops
  // unsaved changes and reloads from the new one. Reload re-reads the current file.
  static void SetFile(std::filesystem::path file);
  static std::filesystem::path File();
  static void Reload();

  // Whether saving is refused for this run (the file could not be read, or Freeze was called by
  // a layer whose values could not be opened: writing would replace what cannot be read now).
  static bool IsFrozen();
  static void Freeze();
};

}  // namespace engine
