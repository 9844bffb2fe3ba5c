#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecurePrefs.h"
#include "engine/kernel/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir(const char* name) {
  auto dir = fs::temp_directory_path() / (std::string("sorrel-crypto-") + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(CryptoSeal, RoundTripsAndRejectsTampering) {
  const std::string key = engine::Crypto::RandomBytes(32);
  for (std::string plain : {std::string(), std::string("hello"), std::string("\xe5\xa5\xb3\xe5\x8f\x8b \xf0\x9f\x98\x80"),
                            std::string(5000, 'x')}) {
    auto sealed = engine::Crypto::Seal(key, plain, "name");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(engine::Crypto::Open(key, *sealed, "name"), plain);
    EXPECT_FALSE(engine::Crypto::Open(key, *sealed, "other"));                            // bound to its name
    EXPECT_FALSE(engine::Crypto::Open(engine::Crypto::RandomBytes(32), *sealed, "name"));  // another key
    std::string changed = *sealed;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(engine::Crypto::Open(key, changed, "name"));
  }
  // A fresh nonce each time.
  EXPECT_NE(engine::Crypto::Seal(key, "same"), engine::Crypto::Seal(key, "same"));
  EXPECT_FALSE(engine::Crypto::Seal("short", "x"));
}

TEST(CryptoBase64, Table) {
  for (auto [raw, text] : std::vector<std::pair<std::string, std::string>>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}}) {
    EXPECT_EQ(engine::Crypto::Base64Encode(raw), text);
    EXPECT_EQ(engine::Crypto::Base64Decode(text), raw);
  }
  EXPECT_FALSE(engine::Crypto::Base64Decode("Zm9"));
  EXPECT_FALSE(engine::Crypto::Base64Decode("Z=9v"));
  EXPECT_EQ(engine::Crypto::KeyedHash("key", "The quick brown fox jumps over the lazy dog"),
            "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

TEST(CryptoKeyFile, CreatedOnceUserOnlyAndDamagedFileReplaced) {
  engine::Log::SetEcho(false);
  const auto dir = TempDir("key");
  const auto file = dir / "prefs.key";
  auto first = engine::Crypto::LoadOrCreateKeyFile(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 32u);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(engine::Crypto::LoadOrCreateKeyFile(file), first);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_EQ(engine::Crypto::LoadOrCreateKeyFile(file), first);
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ofstream(file) << "not a key";
  auto replaced = engine::Crypto::LoadOrCreateKeyFile(file);
  ASSERT_TRUE(replaced);
  EXPECT_NE(replaced, first);
  EXPECT_TRUE(fs::exists(dir / "prefs.key.damaged"));
  fs::remove_all(dir);
  engine::Log::SetEcho(true);
}

TEST(CryptoSecurePrefs, RoundTripsNeverWrittenIsDefaultAndHidesNames) {
  const auto dir = TempDir("prefs");
  engine::Prefs::SetFile(dir / "prefs.json");
  engine::SecurePrefs::SetKeyFile(dir / "prefs.key");
  engine::SecurePrefs a("a");
  engine::SecurePrefs b("b");
  EXPECT_TRUE(a.Init());
  a.SetInt("count", -42);
  a.SetFloat("rate", 0.1f);
  a.SetString("name", "\xe5\xa5\xb3 Ann\xc3\xa9 \xf0\x9f\x8c\xb8");
  EXPECT_EQ(a.GetInt("count", 5), -42);
  EXPECT_EQ(a.GetFloat("rate", 5), 0.1f);
  EXPECT_EQ(a.GetString("name", "d"), "\xe5\xa5\xb3 Ann\xc3\xa9 \xf0\x9f\x8c\xb8");
  EXPECT_EQ(a.GetInt("never", 77), 77);
  EXPECT_EQ(a.GetString("never", "dflt"), "dflt");
  EXPECT_FALSE(a.HasKey("never"));
  EXPECT_TRUE(a.HasKey("count"));
  EXPECT_EQ(a.GetString("count", "typed"), "typed");  // stored as another type
  EXPECT_FALSE(b.HasKey("count"));                      // another store's value
  EXPECT_FALSE(engine::Prefs::HasKey("count"));
  ASSERT_TRUE(engine::Prefs::Save());
  const auto text = engine::Files::ReadAll(dir / "prefs.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("name"), std::string::npos);
  EXPECT_EQ(text->find("Ann"), std::string::npos);
  // Survives a reload from disk.
  engine::Prefs::Reload();
  EXPECT_EQ(a.GetInt("count", 5), -42);
  engine::Prefs::DeleteAll();
  engine::Prefs::SetFile({});
  engine::SecurePrefs::SetKeyFile({});
  fs::remove_all(dir);
}

}  // namespace

namespace {

std::string Hex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

}  // namespace

TEST(CryptoAesEcb, MatchesThePublishedAes256Vector) {
  // FIPS-197 appendix C.3: one block under a 256-bit key. PKCS#7 adds a whole block of padding
  // to a 16-byte text, so the first block of the result is the published cipher text.
  const std::string key = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string plain = Hex("00112233445566778899aabbccddeeff");
  auto cipher = engine::Crypto::EncryptAes256Ecb(key, plain);
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 32u);
  EXPECT_EQ(cipher->substr(0, 16), Hex("8ea2b7ca516745bfeafc49904b496089"));
  EXPECT_EQ(engine::Crypto::DecryptAes256Ecb(key, *cipher), plain);
}

TEST(CryptoAesEcb, PadsToWholeBlocksAndIsTheSameForTheSameText) {
  const std::string key(32, 'k');
  struct Case {
    size_t plain, cipher;
  };
  for (auto c : {Case{0, 16}, Case{1, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{30000, 30016}}) {
    const std::string plain(c.plain, 'p');
    auto cipher = engine::Crypto::EncryptAes256Ecb(key, plain);
    ASSERT_TRUE(cipher) << c.plain;
    EXPECT_EQ(cipher->size(), c.cipher) << c.plain;
    EXPECT_EQ(engine::Crypto::EncryptAes256Ecb(key, plain), cipher) << "no random vector";
    EXPECT_EQ(engine::Crypto::DecryptAes256Ecb(key, *cipher), plain);
  }
  EXPECT_FALSE(engine::Crypto::EncryptAes256Ecb("short", "x"));
  EXPECT_FALSE(engine::Crypto::DecryptAes256Ecb(key, std::string(15, 'x'))) << "not whole blocks";
  auto cipher = engine::Crypto::EncryptAes256Ecb(key, "text");
  EXPECT_FALSE(engine::Crypto::DecryptAes256Ecb(std::string(32, 'j'), *cipher)) << "padding does not check";
}
