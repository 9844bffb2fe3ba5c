#include "engine/io/SecurePrefs.h"

#include <charconv>
#include <cstdlib>

#include "engine/io/Backups.h"
#include "engine/io/Crypto.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"

namespace engine {

struct SecurePrefs::Keys {
  std::filesystem::path file;   // where they came from
  std::filesystem::path prefs;  // the preference file the names key was read from
  std::string values;           // AES key
  std::string names;            // HMAC key for stored names
  std::string derivedNames;     // the names key the master key gives (files without a recorded one)
  bool persistent = false;
};

namespace {

// Every store's stored names start with this, so the preference file tells whether it holds
// anything sealed.
constexpr const char* SEALED_PREFIX = "~";
// The key of the stored names, kept in the preference file itself. It only says which entry is
// which (the key names are no secret of the game's); keeping it beside the values lets a value
// sealed under another key still be found under its name and reported as damaged, instead of
// every name changing with the key and everything reading as never stored.
constexpr const char* NAMES_ENTRY = "#sealed-ids";

std::string ToHex(const std::string& bytes) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += HEX[c >> 4];
    out += HEX[c & 0xF];
  }
  return out;
}

// A new key is about to be made: what the preference file holds sealed under the old one could
// never be opened again, so the file as it is on disk is copied aside first.
void KeepUnopenedValues(const std::filesystem::path& keyFile) {
  if (!Prefs::HasKeyWithPrefix(SEALED_PREFIX)) return;
  const auto prefs = Prefs::File();
  Files::ReadResult file = Files::Read(prefs);
  if (!file.Ok()) return;
  const auto copy = Backups::KeepFile(prefs, "unopened", file.bytes);
  Log::Error("the key file " + keyFile.filename().string() + " could not be used while the preferences hold " +
             "enciphered values; " + (copy.empty() ? std::string("no copy could be kept") : "they were kept in " + copy.filename().string()) +
             " and a new key is made");
}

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

SecurePrefs::Keys& SecurePrefs::Loaded() {
  static Keys s_Keys;
  return s_Keys;
}

void SecurePrefs::SetKeyFile(std::filesystem::path file) {
  KeyFileOverride() = std::move(file);
  Loaded() = Keys{};  // the next use reads the key file again, as a new run would
}

std::filesystem::path SecurePrefs::KeyFile() {
  return KeyFileOverride().empty() ? Paths::DataFile("prefs.key") : KeyFileOverride();
}

const SecurePrefs::Keys& SecurePrefs::Material() {
  // One key set per key file for the whole process; reloaded when tests switch the file.
  Keys& s_Keys = Loaded();
  const auto file = KeyFile();
  if (!s_Keys.values.empty() && s_Keys.file == file && s_Keys.prefs != Prefs::File()) {
    s_Keys.prefs = Prefs::File();
    s_Keys.names = NamesKey(s_Keys.derivedNames);
  }
  if (s_Keys.values.empty() || s_Keys.file != file) {
    s_Keys = Keys{};
    s_Keys.file = file;
    s_Keys.prefs = Prefs::File();
    Crypto::KeyLoad load = Crypto::LoadOrCreateKeyFile(file, [&file] { KeepUnopenedValues(file); });
    std::string master;
    if (load.Usable()) {
      s_Keys.persistent = true;
      master = std::move(load.key);
      Log::AddSecret(Crypto::Base64Encode(master));  // the key file's text
    } else {
      if (load.state == Crypto::KeyLoad::State::Unreadable) {
        // The key may still open everything: nothing sealed under it may be replaced this run.
        Prefs::Freeze();
        DataFolder::ReportUnreadable(file, load.reason);
      }
      Log::Error("enciphered preferences use a key for this run only; they will not survive it");
      master = Crypto::RandomBytes(Crypto::KEY_SIZE);
    }
    s_Keys.values = FromHex(Crypto::KeyedHash(master, "values"));
    s_Keys.derivedNames = FromHex(Crypto::KeyedHash(master, "names"));
    s_Keys.names = NamesKey(s_Keys.derivedNames);
  }
  return s_Keys;
}

std::string SecurePrefs::NamesKey(const std::string& derived) {
  const std::string stored = Prefs::GetString(NAMES_ENTRY, "");
  if (stored.size() == 64 && stored.find_first_not_of("0123456789abcdef") == std::string::npos) return FromHex(stored);
  return derived;
}

bool SecurePrefs::Init() { return Material().persistent; }

std::string SecurePrefs::StoredName(const std::string& key) {
  std::string text = m_Label;
  text += '\0';
  text += key;
  return SEALED_PREFIX + m_Label + "." + Crypto::KeyedHash(Material().names, text).substr(0, 40);
}

void SecurePrefs::Put(const std::string& key, char type, const std::string& text) {
  const std::string name = StoredName(key);
  if (!Prefs::HasKey(NAMES_ENTRY)) Prefs::SetString(NAMES_ENTRY, ToHex(Material().names));
  std::string plain(1, type);
  plain += text;
  if (auto sealed = Crypto::Seal(Material().values, plain, name))
    Prefs::SetString(name, *sealed);
  else
    Log::Error("an enciphered preference could not be written");
}

SecurePrefs::Stored SecurePrefs::Read(const std::string& key, char type) {
  Stored out;
  const std::string name = StoredName(key);
  if (!Prefs::HasKey(name)) return out;
  out.sealed = Prefs::GetString(name);
  auto plain = Crypto::Open(Material().values, out.sealed, name);
  if (!plain || plain->empty() || (*plain)[0] != type) {
    out.state = Stored::State::Damaged;
    return out;
  }
  out.state = Stored::State::Ok;
  out.text = plain->substr(1);
  return out;
}

std::optional<std::string> SecurePrefs::Take(const std::string& key, char type) {
  Stored stored = Read(key, type);
  if (stored.state != Stored::State::Ok) return std::nullopt;
  return std::move(stored.text);
}

SecurePrefs::Stored SecurePrefs::ReadString(const std::string& key) { return Read(key, 's'); }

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
