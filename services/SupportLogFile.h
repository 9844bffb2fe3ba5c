#pragma once
// The support log file, log.txt in the data folder, as the support team reads it: five sections
// in a fixed order, the records enciphered so only the team can read them:
//   "IDFA:" id  "\n\nLog:\n" log JSON  "\n\nPlayerData:\n" enc  "\n\nServiceData:\n" enc
//   then per non-blank extra: "\n\n" name ":\n" enc
// enc is "2" + Base64 of AES-256-ECB (PKCS#7) over the UTF-8 text, with the team's 32-character
// key; ECB and the "2" stay because the team's reader expects them. Without a valid key every
// enciphered section holds NO_KEY_MARKER instead, so no record is ever written in clear.
//
// The text is built in memory and written atomically (mode 0600). When writing fails the old
// file is removed, so a mail never carries a stale log. Main thread only; the "...Encrypt" lines
// this writes to the log reach the support log after the text is built, so they appear in the
// next file, not this one.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZEV {

class SupportLogFile {
public:
  using AdditionalData = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* FILE_NAME = "log.txt";
  static constexpr const char* NO_KEY_MARKER = "(left out: no valid support log key is set)";

  struct Sections {
    std::string idfa;
    std::string logJson;
    std::string playerDataJson;
    std::string serviceDataJson;
    AdditionalData extras;  // in order; blank texts are left out
  };

  // 32 ASCII characters (printable, spaces allowed).
  static bool IsValidKey(std::string_view key);
  // "2" + Base64 of the cipher text; NO_KEY_MARKER when the key is not valid.
  static std::string Encrypt(std::string_view key, std::string_view text);
  // The whole file, logging each enciphered section (and a warning when the key is not valid).
  static std::string Build(const Sections& sections, std::string_view key);
  // Writes the file; on failure logs "Log file is in use", removes the old one and returns false.
  static bool Write(const std::filesystem::path& path, std::string_view text);
};

}  // namespace ZEV
