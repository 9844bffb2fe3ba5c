#pragma once
// Authenticated encryption for values kept on disk: AES-256-GCM with a fresh random nonce per
// value, keyed hashing (HMAC-SHA-256) for names that must be found again, Base64, and the
// per-install key file. Keys never appear in logs or error texts.
//
// AES-256-ECB with PKCS#7 padding is here only for readers outside the app that expect exactly
// that form (it hides no patterns and proves nothing about integrity: never use it for what the
// app itself stores).
#include <cstdint>
#include <filesystem>
#include <functional>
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

  // AES-256-ECB of plain with PKCS#7 padding: a multiple of 16 bytes, the same for the same
  // input. nullopt on a key that is not KEY_SIZE bytes or a library failure.
  static std::optional<std::string> EncryptAes256Ecb(std::string_view key, std::string_view plain);
  // The plain text, or nullopt for a wrong key size, a length that is not a whole number of
  // blocks, or padding that does not check.
  static std::optional<std::string> DecryptAes256Ecb(std::string_view key, std::string_view cipher);

  // HMAC-SHA-256 of text under key, as 64 lower-case hex digits.
  static std::string KeyedHash(std::string_view key, std::string_view text);
  // SHA-256 of text, as 64 lower-case hex digits (a name for text that cannot be one itself).
  static std::string Sha256Hex(std::string_view text);

  static std::string Base64Encode(std::string_view bytes);
  static std::optional<std::string> Base64Decode(std::string_view text);

  struct KeyLoad {
    enum class State { Loaded, Created, Unreadable, Failed };
    State state = State::Failed;
    std::string key;     // Loaded and Created
    std::string reason;  // Unreadable and Failed
    bool Usable() const { return state == State::Loaded || state == State::Created; }
  };
  // Reads the key kept at path, readable by the user only (a wider mode is tightened to 0600).
  // A missing file, or one that holds no valid key (kept aside first as "<path>.damaged.<stamp>"),
  // is replaced by fresh random bytes; beforeNewKey runs just before, while nothing is changed
  // yet. A new key is made exclusively: when another process made one meanwhile, that one is
  // read. A file that exists but cannot be read is Unreadable and is never replaced.
  static KeyLoad LoadOrCreateKeyFile(const std::filesystem::path& path,
                                     const std::function<void()>& beforeNewKey = {});
};

}  // namespace engine
