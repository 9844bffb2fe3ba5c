/*
 * Passes each value operation on to the static SecurityPlayerPrefs and keeps no state here, so all
 * instances of the module work on the same store. Save is the one method with steps of its own: it
 * prepares the layer's key, then has engine::Prefs write to disk.
 */
#include "core/SecurePlayerPrefsModule.h"

#include "core/SecurityPlayerPrefs.h"
#include "engine/io/Prefs.h"

namespace ZEV {

void SecurePlayerPrefsModule::SetInt(const std::string& key, int32_t value) { SecurityPlayerPrefs::SetInt(key, value); }
void SecurePlayerPrefsModule::SetFloat(const std::string& key, float value) {
  SecurityPlayerPrefs::SetFloat(key, value);
}
void SecurePlayerPrefsModule::SetString(const std::string& key, const std::string& value) {
  SecurityPlayerPrefs::SetString(key, value);
}
int32_t SecurePlayerPrefsModule::GetInt(const std::string& key, int32_t defaultValue) {
  return SecurityPlayerPrefs::GetInt(key, defaultValue);
}
float SecurePlayerPrefsModule::GetFloat(const std::string& key, float defaultValue) {
  return SecurityPlayerPrefs::GetFloat(key, defaultValue);
}
std::string SecurePlayerPrefsModule::GetString(const std::string& key, const std::string& defaultValue) {
  return SecurityPlayerPrefs::GetString(key, defaultValue);
}
bool SecurePlayerPrefsModule::Save() {
  // Comes before the write, so that the install key has been loaded or made by the time the
  // preferences go to disk.
  SecurityPlayerPrefs::Init();
  if (engine::Prefs::Save()) return true;
  engine::Log::Error("the preferences could not be written to disk");
  return false;
}
bool SecurePlayerPrefsModule::HasKey(const std::string& key) { return SecurityPlayerPrefs::HasKey(key); }
void SecurePlayerPrefsModule::DeleteKey(const std::string& key) { SecurityPlayerPrefs::DeleteKey(key); }
// Takes no default: the StoredText itself tells apart nothing stored, a text, and a value that
// does not open.
StoredText SecurePlayerPrefsModule::ReadText(const std::string& key) { return SecurityPlayerPrefs::ReadString(key); }

}  // namespace ZEV
