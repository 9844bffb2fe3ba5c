/*
 * Tests how secrets are kept on disk, from sealing a single value, through the key file, to a
 * preference store that uses both. Each test works in a temporary folder of its own and checks
 * results through the API as well as in the files. The later tests share SealedFolder, which
 * writes one enciphered value, lets a test damage the value or the key, and then opens the store
 * again. The preference and key paths are process-wide settings, so tests that set them must reset
 * them at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Backups.h"
#include "engine/io/Crypto.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecurePrefs.h"
#include "engine/kernel/Log.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time apart. Anything left under the same
// name is deleted first, so a test starts from an empty folder.
fs::path TempDir(const char* name) {
  auto dir = fs::temp_directory_path() / (std::string("sorrel-crypto-") + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(CryptoSeal, RoundTripsAndRejectsTampering) {
  const std::string key = engine::Crypto::RandomBytes(32);
  // Empty, plain ASCII, multi-byte UTF-8 and a text of 5000 bytes, so that neither the length nor
  // the bytes of a value matter.
  for (std::string plain : {std::string(), std::string("hello"), std::string("\xe5\xa5\xb3\xe5\x8f\x8b \xf0\x9f\x98\x80"),
                            std::string(5000, 'x')}) {
    auto sealed = engine::Crypto::Seal(key, plain, "name");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(engine::Crypto::Open(key, *sealed, "name"), plain);
    EXPECT_FALSE(engine::Crypto::Open(key, *sealed, "other"));                            // bound to its name
    EXPECT_FALSE(engine::Crypto::Open(engine::Crypto::RandomBytes(32), *sealed, "name"));  // another key
    std::string changed = *sealed;
    // Replaces the middle character with A, or with B if it is an A already, so the text is
    // certain to differ.
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(engine::Crypto::Open(key, changed, "name"));
  }
  // A fresh nonce each time.
  EXPECT_NE(engine::Crypto::Seal(key, "same"), engine::Crypto::Seal(key, "same"));
  // A key of the wrong length is refused instead of being padded or cut.
  EXPECT_FALSE(engine::Crypto::Seal("short", "x"));
}

TEST(CryptoBase64, Table) {
  // Covers each kind of padding: one byte over a multiple of three gives two equals signs, two
  // bytes give one, and three give none.
  for (auto [raw, text] : std::vector<std::pair<std::string, std::string>>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}}) {
    EXPECT_EQ(engine::Crypto::Base64Encode(raw), text);
    EXPECT_EQ(engine::Crypto::Base64Decode(text), raw);
  }
  // Three characters are not a full group of four, and in the next line the padding stands in the
  // middle of a group. Both are refused rather than decoded in part.
  EXPECT_FALSE(engine::Crypto::Base64Decode("Zm9"));
  EXPECT_FALSE(engine::Crypto::Base64Decode("Z=9v"));
  EXPECT_EQ(engine::Crypto::KeyedHash("key", "The quick brown fox jumps over the lazy dog"),
            "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

TEST(CryptoKeyFile, CreatedOnceUserOnlyAndDamagedFileReplaced) {
  // The test damages the key file on purpose, so the log is kept quiet until the end.
  engine::Log::SetEcho(false);
  const auto dir = TempDir("key");
  const auto file = dir / "prefs.key";
  using State = engine::Crypto::KeyLoad::State;
  auto first = engine::Crypto::LoadOrCreateKeyFile(file);
  ASSERT_EQ(first.state, State::Created);
  EXPECT_EQ(first.key.size(), 32u);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: the owner may read and write,
  // and no one else has access.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  auto again = engine::Crypto::LoadOrCreateKeyFile(file);
  EXPECT_EQ(again.state, State::Loaded);
  EXPECT_EQ(again.key, first.key);
  // Opens the file to others, mode 0604. Loading must return the same key and also set the mode
  // back to 0600.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_EQ(engine::Crypto::LoadOrCreateKeyFile(file).key, first.key);
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The file can be read but holds no key. That is the case in which a new key may be made, unlike
  // a file that cannot be read.
  std::ofstream(file) << "not a key";
  int warned = 0;
  auto replaced = engine::Crypto::LoadOrCreateKeyFile(file, [&] { ++warned; });
  ASSERT_EQ(replaced.state, State::Created);
  EXPECT_NE(replaced.key, first.key);
  EXPECT_EQ(warned, 1) << "the caller hears of a new key before it is made";
  // The old content is moved to a backup instead of being lost, and its text is compared below.
  const auto kept = engine::Backups::List(file, "damaged");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(engine::Files::ReadAll(kept[0]), "not a key");
  fs::remove_all(dir);
  engine::Log::SetEcho(true);
}

// Ways a file can be there and yet not readable; the mode one does not bind root.
struct Unreadable {
  const char* name;
  // Gets a path where nothing exists yet and puts something unreadable there.
  void (*make)(const fs::path& file);
};
// The link points to its own name, so following it never arrives at a file.
const Unreadable UNREADABLE[] = {
    {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); }},
    {"a link that loops", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
    {"no read permission", [](const fs::path& f) {
       std::ofstream(f) << "secret";
       fs::permissions(f, fs::perms::none, fs::perm_options::replace);
     }},
};

TEST(CryptoKeyFile, AKeyThatCannotBeReadIsNeverReplaced) {
  engine::Log::SetEcho(false);
  for (const Unreadable& kind : UNREADABLE) {
    // Root reads files whatever their mode, so this case would load the file instead of failing.
    if (std::string(kind.name) == "no read permission" && ::geteuid() == 0) continue;
    SCOPED_TRACE(kind.name);
    const auto dir = TempDir("key-unreadable");
    const auto file = dir / "prefs.key";
    kind.make(file);
    int warned = 0;
    // The stored values may still depend on this key, so a failed read must give a reason and an
    // empty key, without calling the callback or making a backup.
    const auto load = engine::Crypto::LoadOrCreateKeyFile(file, [&] { ++warned; });
    EXPECT_EQ(load.state, engine::Crypto::KeyLoad::State::Unreadable);
    EXPECT_FALSE(load.reason.empty());
    EXPECT_TRUE(load.key.empty());
    EXPECT_EQ(warned, 0);
    EXPECT_TRUE(engine::Backups::List(file, "damaged").empty());
    // The link test comes first because a looping link cannot be followed, which is what exists
    // would try to do.
    EXPECT_TRUE(fs::is_symlink(file) || fs::exists(file)) << "still in place";
    fs::remove_all(dir);
  }
  engine::Log::SetEcho(true);
}

TEST(CryptoSecurePrefs, RoundTripsNeverWrittenIsDefaultAndHidesNames) {
  const auto dir = TempDir("prefs");
  engine::Prefs::SetFile(dir / "prefs.json");
  engine::SecurePrefs::SetKeyFile(dir / "prefs.key");
  // Two stores over the same file, to show that a name written in one is unknown in the other.
  engine::SecurePrefs a("a");
  engine::SecurePrefs b("b");
  EXPECT_TRUE(a.Init());
  a.SetInt("count", -42);
  a.SetFloat("rate", 0.1f);
  a.SetString("name", "\xe5\xa5\xb3 Ann\xc3\xa9 \xf0\x9f\x8c\xb8");
  EXPECT_EQ(a.GetInt("count", 5), -42);
  // Compared exactly: the float must come back with the same bits, not merely close.
  EXPECT_EQ(a.GetFloat("rate", 5), 0.1f);
  EXPECT_EQ(a.GetString("name", "d"), "\xe5\xa5\xb3 Ann\xc3\xa9 \xf0\x9f\x8c\xb8");
  EXPECT_EQ(a.GetInt("never", 77), 77);
  EXPECT_EQ(a.GetString("never", "dflt"), "dflt");
  EXPECT_FALSE(a.HasKey("never"));
  EXPECT_TRUE(a.HasKey("count"));
  // Asking for a number as a string gives the default, not a converted value.
  EXPECT_EQ(a.GetString("count", "typed"), "typed");  // stored as another type
  EXPECT_FALSE(b.HasKey("count"));                      // another store's value
  // The plain preferences do not know the name either, since the store does not write it in
  // readable form.
  EXPECT_FALSE(engine::Prefs::HasKey("count"));
  ASSERT_TRUE(engine::Prefs::Save());
  const auto text = engine::Files::ReadAll(dir / "prefs.json");
  ASSERT_TRUE(text);
  // Looks into the raw file: neither the name of the entry nor its text may appear there.
  EXPECT_EQ(text->find("name"), std::string::npos);
  EXPECT_EQ(text->find("Ann"), std::string::npos);
  // Survives a reload from disk.
  engine::Prefs::Reload();
  // After the reload the value can only come from the file, so this checks the saved form and not
  // the one in memory.
  EXPECT_EQ(a.GetInt("count", 5), -42);
  engine::Prefs::DeleteAll();
  // The paths are reset before the folder is deleted, so later tests do not work on files that are
  // gone.
  engine::Prefs::SetFile({});
  engine::SecurePrefs::SetKeyFile({});
  fs::remove_all(dir);
}

}  // namespace

namespace {

// A data folder with a preference file and a key, and one enciphered value in it.
struct SealedFolder {
  explicit SealedFolder(const char* name) : dir(TempDir(name)) {
    engine::Log::SetEcho(false);
    engine::Prefs::SetFile(dir / "prefs.json");
    engine::SecurePrefs::SetKeyFile(dir / "prefs.key");
    engine::SecurePrefs store("secure");
    store.SetString("PlayerData", R"({"session":3})");
    EXPECT_TRUE(engine::Prefs::Save());
    // The enciphered text as it stands in the file. Tests search for it there and compare it with
    // what a failed read hands back.
    sealed = store.ReadString("PlayerData").sealed;
  }
  ~SealedFolder() {
    // The handler goes first, because a test may have installed one that captures its own local
    // variables.
    engine::DataFolder::SetUnreadableHandler(nullptr);
    engine::Prefs::SetFile({});
    engine::SecurePrefs::SetKeyFile({});
    fs::remove_all(dir);
    engine::Log::SetEcho(true);
  }
  // Starts again from what is on disk, as a new run would.
  engine::SecurePrefs::Stored Reopen() {
    // The key path is cleared before it is set again, because it is the same path as before and
    // the key must be read from disk anew.
    engine::SecurePrefs::SetKeyFile({});
    engine::Prefs::SetFile(dir / "prefs.json");
    engine::SecurePrefs::SetKeyFile(dir / "prefs.key");
    return engine::SecurePrefs("secure").ReadString("PlayerData");
  }
  // Edits the raw text of the preference file behind the store's back, at the first match only.
  // Text that is not found fails the test, so a damage case cannot pass without damage.
  void Replace(const std::string& from, const std::string& to) {
    auto text = *engine::Files::ReadAll(dir / "prefs.json");
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    ASSERT_TRUE(engine::Files::WriteAtomic(dir / "prefs.json", text));
  }
  fs::path dir;
  std::string sealed;
};

using Stored = engine::SecurePrefs::Stored;

TEST(CryptoSecurePrefs, AValueThatDoesNotOpenIsDamagedNotAbsent) {
  {
    SealedFolder f("sealed-byte");
    std::string changed = f.sealed;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    f.Replace(f.sealed, changed);
    const Stored read = f.Reopen();
    EXPECT_EQ(read.state, Stored::State::Damaged) << "one changed byte";
    EXPECT_EQ(read.sealed, changed) << "the stored bytes as they are, for a backup";
    // GetString hides the difference and just gives the default. Only ReadString tells a caller
    // that a value exists but does not open.
    EXPECT_EQ(engine::SecurePrefs("secure").GetString("PlayerData", "dflt"), "dflt");
  }
  {
    SealedFolder f("sealed-other-key");
    const std::string key = *engine::Files::ReadAll(f.dir / "prefs.key");
    // A well-formed key file, 32 random bytes in Base64 and a newline, so the key loads normally
    // and only the value fails to open.
    const std::string other = engine::Crypto::Base64Encode(engine::Crypto::RandomBytes(32)) + "\n";
    ASSERT_TRUE(engine::Files::WriteAtomic(f.dir / "prefs.key", other));
    const Stored read = f.Reopen();
    EXPECT_EQ(read.state, Stored::State::Damaged) << "sealed under another key";
    EXPECT_EQ(read.sealed, f.sealed);
    EXPECT_TRUE(engine::Backups::List(f.dir / "prefs.json", "unopened").empty()) << "the key was there";
  }
  {
    SealedFolder f("sealed-empty");
    engine::SecurePrefs("secure").SetString("PlayerData", "");
    const Stored read = engine::SecurePrefs("secure").ReadString("PlayerData");
    EXPECT_EQ(read.state, Stored::State::Ok);
    EXPECT_EQ(read.text, "");
    // A name that was never written is Absent, so a caller can tell a first start from damaged
    // data.
    EXPECT_EQ(engine::SecurePrefs("secure").ReadString("never").state, Stored::State::Absent);
  }
}

TEST(CryptoSecurePrefs, ALostKeyFirstGetsThePreferencesCopiedAside) {
  for (const bool truncated : {false, true}) {
    SCOPED_TRACE(truncated ? "key truncated" : "key deleted");
    SealedFolder f("sealed-lost-key");
    // Read before the key is lost, so the backup can be compared with the exact earlier content.
    const std::string before = *engine::Files::ReadAll(f.dir / "prefs.json");
    if (truncated) {
      const std::string key = *engine::Files::ReadAll(f.dir / "prefs.key");
      // Ten characters are far too few for 32 bytes in Base64, so the file is there and readable
      // but holds no usable key.
      ASSERT_TRUE(engine::Files::WriteAtomic(f.dir / "prefs.key", key.substr(0, 10)));
    } else {
      fs::remove(f.dir / "prefs.key");
    }
    // Reading makes a new key, under which the old value cannot open. It must count as damaged,
    // because absent would look like a first start.
    const Stored read = f.Reopen();
    EXPECT_EQ(read.state, Stored::State::Damaged);
    const auto copies = engine::Backups::List(f.dir / "prefs.json", "unopened");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::Files::ReadAll(copies[0]), before) << "the preferences as they were";
    // A truncated key file is kept as a backup too. A deleted one leaves nothing to keep.
    EXPECT_EQ(engine::Backups::List(f.dir / "prefs.key", "damaged").size(), truncated ? 1u : 0u);
    EXPECT_TRUE(engine::SecurePrefs("secure").Init()) << "a new key was made";
  }
}

TEST(CryptoSecurePrefs, AnUnreadableKeyIsReportedAndThePreferencesAreNotWritten) {
  SealedFolder f("sealed-unreadable-key");
  const std::string before = *engine::Files::ReadAll(f.dir / "prefs.json");
  fs::remove(f.dir / "prefs.key");
  // A folder in place of the key makes it unreadable even for root, so this test needs no
  // exception.
  fs::create_directory(f.dir / "prefs.key");
  std::vector<std::string> reported;
  // Installed before Reopen, because the key is read and the report made during that call.
  engine::DataFolder::SetUnreadableHandler(
      [&](const fs::path& file, const std::string&) { reported.push_back(file.filename().string()); });
  const Stored read = f.Reopen();
  EXPECT_EQ(reported, std::vector<std::string>{"prefs.key"});
  EXPECT_NE(read.state, Stored::State::Ok);
  // The new value would be sealed without the real key, so saving must fail and the file on disk
  // must keep its old bytes.
  engine::SecurePrefs("secure").SetString("PlayerData", "fresh");
  EXPECT_FALSE(engine::Prefs::Save());
  EXPECT_EQ(engine::Files::ReadAll(f.dir / "prefs.json"), before);
  // The folder is still there: what blocks the key is reported, not removed or replaced.
  EXPECT_TRUE(fs::is_directory(f.dir / "prefs.key"));
}

}  // namespace
