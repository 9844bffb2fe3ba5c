#include "engine/io/SecurePrefs.h"

#include <charconv>
#include <cstdlib>

#include "engine/io/Crypto.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"

namespace engine {

struct SecurePrefs::Keys {
  std::filesystem::path file;  // where they came from
  std::string values;          // AES key
  std::string names;           // HMAC key for stored names
  bool persistent = false;
};

namespace {

std::filesystem::path& KeyFileOverride() {
  static std::filesystem::path s_File;
  return s_File;
}


std::string FromHex(const std::string& hex) {
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16));
  return out;
}

}  // namespace

SecurePrefs::SecurePrefs(std::string label) : m_Label(std::move(label)) {}

void SecurePrefs::SetKeyFile(std::filesystem::path file) { KeyFileOverride() = std::move(file); }

std::filesystem::path SecurePrefs::KeyFile() {
  return KeyFileOverride().empty() ? Paths::DataFile("prefs.key") : KeyFileOverride();
}

const SecurePrefs::Keys& SecurePrefs::Material() {
  // One key set per key file for the whole process; reloaded when tests switch the file.
  static Keys s_Keys;
  const auto file = KeyFile();
  if (s_Keys.values.empty() || s_Keys.file != file) {
    s_Keys = Keys{};
    s_Keys.file = file;
    std::optional<std::string> master = Crypto::LoadOrCreateKeyFile(file);
    s_Keys.persistent = master.has_value();
    if (!master) {
      Log::Error("enciphered preferences use a key for this run only; they will not survive it");
      master = Crypto::RandomBytes(Crypto::KEY_SIZE);
    }
    s_Keys.values = FromHex(Crypto::KeyedHash(*master, "values"));
    s_Keys.names = FromHex(Crypto::KeyedHash(*master, "names"));
  }
  return s_Keys;
}

bool SecurePrefs::Init() { return Material().persistent; }

std::string SecurePrefs::StoredName(const std::string& key) {
  std::string text = m_Label;
  text += '\0';
  text += key;
  return "~" + m_Label + "." + Crypto::KeyedHash(Material().names, text).substr(0, 40);
}

void SecurePrefs::Put(const std::string& key, char type, const std::string& text) {
  const std::string name = StoredName(key);
  std::string plain(1, type);
  plain += text;
  if (auto sealed = Crypto::Seal(Material().values, plain, name))
    Prefs::SetString(name, *sealed);
  else
    Log::Error("an enciphered preference could not be written");
}

std::optional<std::string> SecurePrefs::Take(const std::string& key, char type) {
  const std::string name = StoredName(key);
  if (!Prefs::HasKey(name)) return std::nullopt;
  auto plain = Crypto::Open(Material().values, Prefs::GetString(name), name);
  if (!plain || plain->empty() || (*plain)[0] != type) return std::nullopt;
  return plain->substr(1);
}

void SecurePrefs::SetInt(const std::string& key, int value) { Put(key, 'i', std::to_string(value)); }

void SecurePrefs::SetFloat(const std::string& key, float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  Put(key, 'f', ec == std::errc() ? std::string(buf, end) : std::string("0"));
}

void SecurePrefs::SetString(const std::string& key, const std::string& value) { Put(key, 's', value); }

int SecurePrefs::GetInt(const std::string& key, int defaultValue) {
  auto text = Take(key, 'i');
  if (!text) return defaultValue;
  int v = defaultValue;
  auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  return ec == std::errc() ? v : defaultValue;
}

float SecurePrefs::GetFloat(const std::string& key, float defaultValue) {
  auto text = Take(key, 'f');
  if (!text) return defaultValue;
  float v = defaultValue;
  auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  return ec == std::errc() ? v : defaultValue;
}

std::string SecurePrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto text = Take(key, 's');
  return text ? *text : defaultValue;
}

bool SecurePrefs::HasKey(const std::string& key) { return Prefs::HasKey(StoredName(key)); }

void SecurePrefs::DeleteKey(const std::string& key) { Prefs::DeleteKey(StoredName(key)); }

}  // namespace engine
