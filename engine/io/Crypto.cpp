/*
 * Encrypts, hashes and encodes byte strings through OpenSSL, and looks after a key file on disk.
 * Seal and Open are two halves of one byte layout: one builds it, the other cuts it apart at the
 * same offsets, so they have to change together. The ECB calls share one routine that takes the
 * direction as a flag, and the hash calls share one hex writer. LoadOrCreateKeyFile joins the
 * random bytes and Base64 from here with Files and Backups for the disk work. Nothing is
 * remembered between calls.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <system_error>

#include "engine/io/Backups.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"

namespace engine {

namespace {

// Written as the first byte of each sealed value and compared by Open, which refuses any other
// number. A changed layout needs a new number, and values already stored then need a branch of
// their own in Open.
constexpr unsigned char FORMAT_VERSION = 1;
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;
constexpr char B64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Frees the context on every way out, which the many early returns below depend on.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// The inverse of the B64 table: 'A' gives 0, 'a' 26, '0' 52. Anything else gives -1, including
// '=', which Base64Decode has to handle before it asks here.
int B64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Crypto::RandomBytes(size_t count) {
  std::string out(count, '\0');
  // A failure gives an empty string rather than a short one, so callers compare the size with what
  // they asked for.
  if (count > 0 && RAND_bytes(Bytes(out), static_cast<int>(count)) != 1) return {};
  return out;
}

std::optional<std::string> Crypto::Seal(std::string_view key, std::string_view plain, std::string_view aad) {
  if (key.size() != KEY_SIZE) return std::nullopt;
  const std::string nonce = RandomBytes(NONCE_SIZE);
  if (nonce.size() != NONCE_SIZE) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  std::string out;
  // GCM adds no padding, so the cipher text is as long as the plain text and the total is known
  // beforehand. Five bytes of text make 1 + 12 + 5 + 16 = 34 bytes, or 48 characters once in
  // Base64.
  out.resize(1 + NONCE_SIZE + plain.size() + TAG_SIZE);
  out[0] = static_cast<char>(FORMAT_VERSION);
  out.replace(1, NONCE_SIZE, nonce);
  unsigned char* cipher = Bytes(out) + 1 + NONCE_SIZE;
  int len = 0;
  // The order matters: the cipher is chosen first, then the nonce length, and only then are key
  // and nonce given, because the nonce is read at the length set by that time.
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_SIZE), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1)
    return std::nullopt;
  // A null output pointer marks the input as associated data: it goes into the tag but yields no
  // cipher text. It has to come before the first byte of the text.
  if (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(aad), static_cast<int>(aad.size())) != 1)
    return std::nullopt;
  if (!plain.empty() && EVP_EncryptUpdate(ctx.get(), cipher, &len, Bytes(plain), static_cast<int>(plain.size())) != 1)
    return std::nullopt;
  // Final writes nothing in GCM but completes the tag, which can be fetched only after it. The tag
  // lands right behind the cipher text, in the last 16 bytes of out.
  if (EVP_EncryptFinal_ex(ctx.get(), cipher + plain.size(), &len) != 1) return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_SIZE), cipher + plain.size()) != 1)
    return std::nullopt;
  return Base64Encode(out);
}

std::optional<std::string> Crypto::Open(std::string_view key, std::string_view sealed, std::string_view aad) {
  if (key.size() != KEY_SIZE) return std::nullopt;
  auto raw = Base64Decode(sealed);
  // The shortest valid value is 29 bytes, the seal of an empty text. Checking this first keeps the
  // size subtraction for the cipher text below from wrapping around.
  if (!raw || raw->size() < 1 + NONCE_SIZE + TAG_SIZE || static_cast<unsigned char>((*raw)[0]) != FORMAT_VERSION)
    return std::nullopt;
  const std::string_view all(*raw);
  const std::string_view nonce = all.substr(1, NONCE_SIZE);
  const std::string_view cipher = all.substr(1 + NONCE_SIZE, all.size() - 1 - NONCE_SIZE - TAG_SIZE);
  // A copy, because the library takes the tag through a pointer to non-const data.
  std::string tag(all.substr(all.size() - TAG_SIZE));
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  std::string plain(cipher.size(), '\0');
  int len = 0;
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_SIZE), nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1)
    return std::nullopt;
  if (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(aad), static_cast<int>(aad.size())) != 1)
    return std::nullopt;
  // The bytes put into plain here are not yet proven genuine. They must not leave this function
  // before the final call has accepted the tag.
  if (!cipher.empty() &&
      EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, Bytes(cipher), static_cast<int>(cipher.size())) != 1)
    return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_SIZE), tag.data()) != 1)
    return std::nullopt;
  unsigned char rest[16];
  if (EVP_DecryptFinal_ex(ctx.get(), rest, &len) != 1) return std::nullopt;  // tag mismatch
  return plain;
}

namespace {

// Runs both directions. Update hands out whole blocks and may hold one back; Final then adds the
// padding when encrypting, or checks and strips it when decrypting. That is why the length of the
// result is the sum of both calls.
std::optional<std::string> RunAes256Ecb(bool encrypt, std::string_view key, std::string_view in) {
  if (key.size() != Crypto::KEY_SIZE) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // PKCS#7 is the library's default padding for block modes.
  std::string out(in.size() + 16, '\0');
  // Stays 0 when the input is empty and Update is skipped. Encrypting an empty text therefore
  // still gives 16 bytes, all padding, written by Final.
  int len = 0;
  int total = 0;
  if (!in.empty() && EVP_CipherUpdate(ctx.get(), Bytes(out), &len, Bytes(in), static_cast<int>(in.size())) != 1)
    return std::nullopt;
  total = len;
  if (EVP_CipherFinal_ex(ctx.get(), Bytes(out) + total, &len) != 1) return std::nullopt;
  // Cuts off the spare room. Encrypting 5 bytes leaves 16 of the 21 reserved, and encrypting 16
  // bytes uses all 32, since a full block of padding is added.
  out.resize(static_cast<size_t>(total + len));
  return out;
}

}  // namespace

std::optional<std::string> Crypto::EncryptAes256Ecb(std::string_view key, std::string_view plain) {
  return RunAes256Ecb(true, key, plain);
}

std::optional<std::string> Crypto::DecryptAes256Ecb(std::string_view key, std::string_view cipher) {
  // An empty input is refused too: padded output has at least one block.
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  return RunAes256Ecb(false, key, cipher);
}

namespace {

std::string Hex(const unsigned char* md, unsigned int mdLen) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(mdLen * 2);
  for (unsigned int i = 0; i < mdLen; ++i) {
    // High half first and always two digits, so 0x0F becomes "0f" and the length stays twice the
    // byte count.
    out += HEX[md[i] >> 4];
    out += HEX[md[i] & 0xF];
  }
  return out;
}

}  // namespace

std::string Crypto::KeyedHash(std::string_view key, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int mdLen = 0;
  // A library failure returns an empty string, which a caller must not take for a hash.
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), md.data(), &mdLen))
    return {};
  return Hex(md.data(), mdLen);
}

std::string Crypto::Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int mdLen = 0;
  if (!EVP_Digest(text.data(), text.size(), md.data(), &mdLen, EVP_sha256(), nullptr)) return {};
  return Hex(md.data(), mdLen);
}

std::string Crypto::Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts through uint8_t keep bytes from 0x80 up from being sign-extended where char is
    // signed, which would spill ones into the neighbouring bits.
    const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    out += B64[n >> 18];
    out += B64[(n >> 12) & 63];
    out += B64[(n >> 6) & 63];
    out += B64[n & 63];
  }
  // One or two bytes may be left over, and '=' fills the group to four characters: "Man" gives
  // "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
  if (i + 1 == bytes.size()) {
    const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    out += B64[n >> 18];
    out += B64[(n >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
    out += B64[n >> 18];
    out += B64[(n >> 12) & 63];
    out += B64[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  // Trailing line ends and spaces are gone by now, so the newline that ends the key file does no
  // harm. Empty text passes and decodes to an empty string, not to nullopt.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // '=' counts only as the third or fourth character of the last group, and nothing but
      // another '=' may follow it: "TQ==" passes, "TQ=A" does not.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
      } else if (pad > 0 || (v[k] = B64Value(c)) < 0) {
        return std::nullopt;
      }
    }
    const uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
    out += static_cast<char>(n >> 16);
    // Each '=' stands for one byte less. "TQ==" has the values 19, 16, 0, 0, so n is 0x4D0000 and
    // only the byte 0x4D ('M') is written.
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

Crypto::KeyLoad Crypto::LoadOrCreateKeyFile(const std::filesystem::path& path, const std::function<void()>& beforeNewKey) {
  namespace fs = std::filesystem;
  // Starts out as Failed, so the early returns below that set only a reason report a failure.
  KeyLoad out;
  auto decode = [](const std::string& text) -> std::optional<std::string> {
    auto key = Base64Decode(text);
    // Valid Base64 of another length is as damaged as text that does not decode.
    if (key && key->size() == KEY_SIZE) return key;
    return std::nullopt;
  };
  // Twice at most: a key another process linked in while we made ours is read the second time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Files::ReadResult file = Files::Read(path);
    if (file.Unreadable()) {
      out.state = KeyLoad::State::Unreadable;
      out.reason = file.reason;
      return out;
    }
    if (file.Ok()) {
      if (auto key = decode(file.bytes)) {
        // Tightening the mode is an attempt only: an error in ec does not stop the key from being
        // loaded.
        std::error_code ec;
        const auto perms = fs::status(path, ec).permissions();
        if (!ec && (perms & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
          fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        out.state = KeyLoad::State::Loaded;
        out.key = std::move(*key);
        return out;
      }
    }
    // Reached when the file is missing or holds no valid key; file.Ok() tells the two apart below.
    const std::string key = RandomBytes(KEY_SIZE);
    if (key.size() != KEY_SIZE) {
      out.reason = "no random source for a new key";
      Log::Error(out.reason);
      return out;
    }
    // May run a second time if the next attempt also finds no valid key, so the callback has to
    // bear being repeated. It has also already run when the writing below fails.
    if (beforeNewKey) beforeNewKey();
    const std::string text = Base64Encode(key) + "\n";
    // The copy must succeed before the overwrite. The || stops at a failed copy, which leaves the
    // damaged file as it was.
    if (file.Ok()) {
      // A damaged key cannot open anything; its bytes are kept for support, then replaced.
      if (Backups::KeepFile(path, "damaged", file.bytes).empty() || !Files::WriteAtomic(path, text, 0600)) {
        out.reason = "the damaged key file could not be replaced";
        return out;
      }
      Log::Error("the key file held no valid key; it was kept aside and a new key made");
      out.state = KeyLoad::State::Created;
      out.key = key;
      return out;
    }
    switch (Files::CreateExclusive(path, text, 0600)) {
      case Files::CreateResult::Created:
        out.state = KeyLoad::State::Created;
        out.key = key;
        return out;
      case Files::CreateResult::Exists:
        // The new key is dropped and the other process's file is read on the next attempt, so both
        // end up with the same key.
        continue;
      case Files::CreateResult::Failed:
        out.reason = "the key file could not be written";
        return out;
    }
  }
  out.reason = "the key file keeps changing";
  return out;
}

}  // namespace engine
