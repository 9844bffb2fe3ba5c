/*
 * Puts a static interface over one shared SecurePrefs object. Each call fetches that object
 * through Layer and forwards to it, so all callers see the same values and the same key state.
 */
#include "core/SecurityPlayerPrefs.h"

#include "engine/io/SecurePrefs.h"

namespace ZEV {

namespace {

// Built on the first call and not at program start, so that code running during static
// initialisation also gets a finished object. The name "secure" selects the key space; values
// already stored depend on it.
engine::SecurePrefs& Layer() {
  static engine::SecurePrefs s_Layer("secure");
  return s_Layer;
}

}  // namespace


bool SecurityPlayerPrefs::Init() { return Layer().Init(); }
void SecurityPlayerPrefs::SetInt(const std::string& key, int value) { Layer().SetInt(key, value); }
void SecurityPlayerPrefs::SetFloat(const std::string& key, float value) { Layer().SetFloat(key, value); }
void SecurityPlayerPrefs::SetString(const std::string& key, const std::string& value) { Layer().SetString(key, value); }
int SecurityPlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Layer().GetInt(key, defaultValue); }
float SecurityPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Layer().GetFloat(key, defaultValue);
}
std::string SecurityPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Layer().GetString(key, defaultValue);
}
StoredText SecurityPlayerPrefs::ReadString(const std::string& key) { return StoredText::From(Layer().ReadString(key)); }
bool SecurityPlayerPrefs::HasKey(const std::string& key) { return Layer().HasKey(key); }
void SecurityPlayerPrefs::DeleteKey(const std::string& key) { Layer().DeleteKey(key); }

}  // namespace ZEV
