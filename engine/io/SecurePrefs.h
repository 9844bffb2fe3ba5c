#pragma once
// An enciphered view of the preference store. Each value is sealed with AES-256-GCM under the
// per-install key (kept in the data folder, readable by the user only, made on first use) and
// stored as text under a name derived from the key name by keyed hashing, so neither names nor
// values can be read from the preference file. The stored name is bound to the sealed value: a
// value copied under another name does not open. Stores with different labels share the file but
// never see each other's values. Main thread only.
//
// A stored value that does not open (changed bytes, sealed under another key) is not "nothing
// stored": Read reports it as damaged, with the sealed text, so a caller can keep it aside.
// The key itself is never replaced while it could still open something: a missing key file
// while the preferences hold sealed values first gets the preference file copied aside
// (prefs.json.unopened.<stamp>); a key file that exists but cannot be read is reported
// (DataFolder::ReportUnreadable) and, when the run goes on, the preference file is not written.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SecurePrefs {
public:
  struct Stored {
    enum class State { Absent, Ok, Damaged };
    State state = State::Absent;
    std::string text;    // Ok: the value as written
    std::string sealed;  // Ok and Damaged: the stored text as it is in the preference file
  };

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
  // What is stored under key as a string: nothing, the text, or a value that does not open (or
  // was stored as another type).
  Stored ReadString(const std::string& key);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);

  // The key file (default: "prefs.key" in the data folder). Tests point it into their folder;
  // setting it also forgets the key read so far.
  static void SetKeyFile(std::filesystem::path file);
  static std::filesystem::path KeyFile();

private:
  struct Keys;
  static Keys& Loaded();
  const Keys& Material();
  // The names key recorded in the preference file, else derived (that of a file written before
  // names were recorded, or of a new one).
  static std::string NamesKey(const std::string& derived);
  std::string StoredName(const std::string& key);
  void Put(const std::string& key, char type, const std::string& text);
  Stored Read(const std::string& key, char type);
  std::optional<std::string> Take(const std::string& key, char type);

  std::string m_Label;
};

}  // namespace engine
