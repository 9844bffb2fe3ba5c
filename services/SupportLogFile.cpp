#include "services/SupportLogFile.h"

#include <algorithm>

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

bool SupportLogFile::IsValidKey(std::string_view key) {
  return key.size() == engine::Crypto::KEY_SIZE &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

std::string SupportLogFile::Encrypt(std::string_view key, std::string_view text) {
  if (!IsValidKey(key)) return NO_KEY_MARKER;
  auto cipher = engine::Crypto::EncryptAes256Ecb(key, text);
  if (!cipher) return NO_KEY_MARKER;
  return "2" + engine::Crypto::Base64Encode(*cipher);
}

std::string SupportLogFile::Build(const Sections& sections, std::string_view key) {
  if (!IsValidKey(key))
    engine::Log::Warning("No valid support log key (32 ASCII characters) is set; the records are left out of the log file");
  const std::string player = Encrypt(key, sections.playerDataJson);
  const std::string service = Encrypt(key, sections.serviceDataJson);
  std::string text;
  text.reserve(sections.logJson.size() + player.size() + service.size() + 256);
  text += "IDFA:";
  text += sections.idfa;
  text += "\n\nLog:\n";
  text += sections.logJson;
  text += "\n\nPlayerData:\n";
  text += player;
  text += "\n\nServiceData:\n";
  text += service;
  engine::Log::Info("serviceDataEncrypt:\n" + service);
  engine::Log::Info("playerDataEncrypt:\n" + player);
  for (const auto& [name, value] : sections.extras) {
    if (IsBlank(value)) continue;
    const std::string enc = Encrypt(key, value);
    text += "\n\n";
    text += name;
    text += ":\n";
    text += enc;
    engine::Log::Info(name + " Encrypt:\n" + enc);
  }
  return text;
}

bool SupportLogFile::Write(const std::filesystem::path& path, std::string_view text) {
  if (engine::Files::WriteAtomic(path, text, 0600)) return true;
  engine::Log::Warning("Log file is in use");
  engine::Files::Remove(path);
  return false;
}

}  // namespace ZEV
