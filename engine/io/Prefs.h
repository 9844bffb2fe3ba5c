#pragma once
// The key-value preference store (int, float, string), kept as one JSON file in the data folder.
// Writes stay in memory until Save(), which replaces the file atomically (the App also saves on
// pause and quit). Main thread only. A missing or unreadable file starts an empty store (the
// unreadable one is kept aside as prefs.json.corrupt).
#include <filesystem>
#include <string>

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
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();

  // The file behind the store (default: prefs.json in the data folder). Switching files drops
  // unsaved changes and reloads from the new one. Reload re-reads the current file.
  static void SetFile(std::filesystem::path file);
  static std::filesystem::path File();
  static void Reload();
};

}  // namespace engine
