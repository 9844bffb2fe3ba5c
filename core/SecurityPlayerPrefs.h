#pragma once
// The enciphering layer under the enciphered store: each value sealed with the per-install key
// (engine/io/SecurePrefs.h). A value written here reads back unchanged here; a key never written
// reads back as the given default. Main thread only.
#include <string>

#include "core/IDataService.h"

namespace ZEV {

class SecurityPlayerPrefs {
public:
  // Loads (or makes) the install key; false when it could not be kept on disk.
  static bool Init();
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  // Nothing stored, the text, or (with the stored bytes) a value that does not open.
  static StoredText ReadString(const std::string& key);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
};

}  // namespace ZEV
