#pragma once
// Authenticated encryption for values kept on disk: AES-256-GCM with a fresh random nonce per
// value, keyed hashing (HMAC-SHA-256) for names that must be found again, Base64, and the
// per-install key file. Keys never appear in logs or error texts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
public:
  static constexpr size_t KEY_SIZE = 32;

  // Random bytes from the system's generator; empty on failure.
  static std::string RandomBytes(size_t count);

  // Base64 text of version | nonce | cipher text | tag. aad (associated data) is bound to the
  // result without being stored: Open must be given the same aad. nullopt on a bad key size or a
  // library failure.
  static std::optional<std::string> Seal(std::string_view key, std::string_view plain, std::string_view aad = {});
  // The plain text, or nullopt when the text was not sealed with this key and aad or was changed.
  static std::optional<std::string> Open(std::string_view key, std::string_view sealed, std::string_view aad = {});

  // HMAC-SHA-256 of text under key, as 64 lower-case hex digits.
  static std::string KeyedHash(std::string_view key, std::string_view text);
  // SHA-256 of text, as 64 lower-case hex digits (a name for text that cannot be one itself).
  static std::string Sha256Hex(std::string_view text);

  static std::string Base64Encode(std::string_view bytes);
  static std::optional<std::string> Base64Decode(std::string_view text);

  // Reads the key kept at path, or creates it with fresh random bytes, readable by the user only
  // (0600). A file that holds no valid key is moved aside to path + ".damaged" and replaced.
  // nullopt when no key can be read or written there.
  static std::optional<std::string> LoadOrCreateKeyFile(const std::filesystem::path& path);
};

}  // namespace engine
