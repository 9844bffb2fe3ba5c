/*
 * Forwards each typed read, write and key operation to engine::Prefs without changing the key or
 * value. Nothing is cached here, so a read goes to the engine's store every time. Save is the one
 * method that adds behaviour, by logging a failed write.
 */
#include "core/PlayerPrefsModule.h"

#include "engine/io/Prefs.h"

namespace ZEV {

void PlayerPrefsModule::SetInt(const std::string& key, int32_t value) { engine::Prefs::SetInt(key, value); }
void PlayerPrefsModule::SetFloat(const std::string& key, float value) { engine::Prefs::SetFloat(key, value); }
void PlayerPrefsModule::SetString(const std::string& key, const std::string& value) {
  engine::Prefs::SetString(key, value);
}
int32_t PlayerPrefsModule::GetInt(const std::string& key, int32_t defaultValue) {
  return engine::Prefs::GetInt(key, defaultValue);
}
float PlayerPrefsModule::GetFloat(const std::string& key, float defaultValue) {
  return engine::Prefs::GetFloat(key, defaultValue);
}
std::string PlayerPrefsModule::GetString(const std::string& key, const std::string& defaultValue) {
  return engine::Prefs::GetString(key, defaultValue);
}
// A failure is both logged and returned, so a caller that ignores the result still leaves a trace
// in the log.
bool PlayerPrefsModule::Save() {
  if (engine::Prefs::Save()) return true;
  engine::Log::Error("the preferences could not be written to disk");
  return false;
}
bool PlayerPrefsModule::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }
void PlayerPrefsModule::DeleteKey(const std::string& key) { engine::Prefs::DeleteKey(key); }

}  // namespace ZEV
