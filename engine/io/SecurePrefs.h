#pragma once
// An enciphered view of the preference store. Each value is sealed with AES-256-GCM under the
// per-install key (kept in the data folder, readable by the user only, made on first use) and
// stored as text under a name derived from the key name by keyed hashing, so neither names nor
// values can be read from the preference file. The stored name is bound to the sealed value: a
// value copied under another name does not open. Stores with different labels share the file but
// never see each other's values. Main thread only.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SecurePrefs {
public:
  explicit SecurePrefs(std::string label);

  // Makes sure the key is loaded; false when no key file could be read or made (values then
  // live under a key for this run only and do not survive it).
  bool Init();

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // The stored value, or defaultValue when none is stored, it was stored as another type, or it
  // does not open under this install's key.
  int GetInt(const std::string& key, int defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);

  // The key file (default: "prefs.key" in the data folder). Tests point it into their folder.
  static void SetKeyFile(std::filesystem::path file);
  static std::filesystem::path KeyFile();

private:
  struct Keys;
  const Keys& Material();
  std::string StoredName(const std::string& key);
  void Put(const std::string& key, char type, const std::string& text);
  std::optional<std::string> Take(const std::string& key, char type);

  std::string m_Label;
};

}  // namespace engine
