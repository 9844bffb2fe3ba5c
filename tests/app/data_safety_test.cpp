// What the game does with stored data it cannot read, run as a player runs it: the executable on a
// data folder that a first run filled, damaged in one way, then started again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "core/SecurePlayerPrefsModule.h"
#include "data/PlayerSecret.h"
#include "engine/io/Backups.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecurePrefs.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using sorrel_test::GameProcess;

const std::vector<std::string> RUN = {"--frames", "20", "--server", "http://127.0.0.1:9"};
constexpr const char* SERVER_URL = "http://127.0.0.1:9/helper/get_time_utc";

// The data folder's enciphered store, opened from the test (never while the game runs).
class Folder {
public:
  explicit Folder(const fs::path& dir) : m_Dir(dir) {
    engine::Prefs::SetFile(dir / "prefs.json");
    engine::SecurePrefs::SetKeyFile(dir / "prefs.key");
  }
  ~Folder() {
    engine::Prefs::SetFile({});
    engine::SecurePrefs::SetKeyFile({});
  }
  ZEV::SecurePlayerPrefsModule store;

private:
  fs::path m_Dir;
};

std::string Text(const fs::path& file) { return engine::Files::ReadAll(file).value_or("<none>"); }

class DataSafety : public ::testing::Test {
protected:
  void SetUp() override {
    if (GameProcess::Executable().empty()) GTEST_SKIP() << "the game executable was not built";
    // The first run, then a value the game reads but never writes, to see that it survives.
    ASSERT_EQ(Run(), 0) << errors;
    Folder f(dir.Path());
    f.store.SetString("ServerUrl", SERVER_URL);
    ASSERT_TRUE(f.store.Save());
    sealedPlayer = Sealed("PlayerData");
  }
  int Run() { return GameProcess::Run(dir.Path(), RUN, &errors, dir.Path().parent_path() / (dir.Path().filename().string() + ".err")); }
  // The stored value's sealed text, as it is in the preference file.
  std::string Sealed(const std::string& key) {
    Folder f(dir.Path());
    return engine::SecurePrefs("secure").ReadString(key).sealed;
  }
  // The value as the game reads it ("<damaged>" when it does not open).
  std::string Plain(const std::string& key) {
    Folder f(dir.Path());
    const ZEV::StoredText read = f.store.ReadText(key);
    return read.state == ZEV::StoredText::State::Ok ? read.text : "<damaged>";
  }
  std::vector<std::string> Backups(const std::string& key) {
    Folder f(dir.Path());
    std::vector<std::string> texts;
    for (const std::string& name : f.store.BackupNames(key)) texts.push_back(f.store.GetString(name, "<gone>"));
    return texts;
  }
  void ReplaceInPrefs(const std::string& from, const std::string& to) {
    std::string text = Text(dir.Path() / "prefs.json");
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    ASSERT_TRUE(engine::Files::WriteAtomic(dir.Path() / "prefs.json", text));
  }
  int Session() {
    Folder f(dir.Path());
    auto player = f.store.GetObject<ZEV::PlayerSecret>("PlayerData", nullptr);
    return player ? player->session : -1;
  }

  sorrel_test::TempDataDir dir{"safety"};
  std::string errors;
  std::string sealedPlayer;
};

TEST_F(DataSafety, AChangedByteKeepsTheSealedTextAndTouchesNothingElse) {
  std::string changed = sealedPlayer;
  changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
  ReplaceInPrefs(sealedPlayer, changed);
  ASSERT_EQ(Run(), 0) << errors;
  EXPECT_NE(errors.find("stored \"PlayerData\" could not be read"), std::string::npos) << errors;
  EXPECT_EQ(Backups("PlayerData"), std::vector<std::string>{changed});
  EXPECT_EQ(Plain("ServerUrl"), SERVER_URL) << "a readable value is never overwritten";
  EXPECT_EQ(Session(), 1) << "a fresh record, saved beside the kept one";
  // Damage twice in a row: both originals are kept, each under its own stamp.
  const std::string fresh = Sealed("PlayerData");
  std::string again = fresh;
  again[again.size() / 2] = again[again.size() / 2] == 'A' ? 'B' : 'A';
  ReplaceInPrefs(fresh, again);
  ASSERT_EQ(Run(), 0) << errors;
  EXPECT_EQ(Backups("PlayerData"), (std::vector<std::string>{changed, again}));
}

TEST_F(DataSafety, AKeyFromElsewhereKeepsEveryValueItCannotOpen) {
  const std::string sealedUrl = Sealed("ServerUrl");
  ASSERT_TRUE(engine::Files::WriteAtomic(dir.Path() / "prefs.key",
                                         engine::Crypto::Base64Encode(engine::Crypto::RandomBytes(32)) + "\n"));
  ASSERT_EQ(Run(), 0) << errors;
  EXPECT_EQ(Backups("PlayerData"), std::vector<std::string>{sealedPlayer});
  EXPECT_EQ(Backups("ServerUrl"), std::vector<std::string>{sealedUrl});
  EXPECT_NE(errors.find("\"ServerUrl\" does not open"), std::string::npos) << errors;
}

TEST_F(DataSafety, ALostOrTruncatedKeyFirstGetsThePreferencesCopiedAside) {
  for (const bool truncated : {false, true}) {
    SCOPED_TRACE(truncated ? "truncated" : "deleted");
    const std::string before = Text(dir.Path() / "prefs.json");
    const std::string player = Sealed("PlayerData");
    if (truncated)
      ASSERT_TRUE(engine::Files::WriteAtomic(dir.Path() / "prefs.key", Text(dir.Path() / "prefs.key").substr(0, 12)));
    else
      fs::remove(dir.Path() / "prefs.key");
    ASSERT_EQ(Run(), 0) << errors;
    const auto copies = engine::Backups::List(dir.Path() / "prefs.json", "unopened");
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(Text(copies.back()), before);
    EXPECT_NE(errors.find("could not be used while the preferences hold enciphered values"), std::string::npos) << errors;
    EXPECT_EQ(Backups("PlayerData").back(), player);
  }
  EXPECT_EQ(engine::Backups::List(dir.Path() / "prefs.key", "damaged").size(), 1u);
}

TEST_F(DataSafety, AWrongTypedMemberIsReadLenientlyAndTheOriginalKept) {
  std::string original;
  {
    Folder f(dir.Path());
    original = R"({"session":41,"listGirlFriend":{"id":1},"userId":7})";
    f.store.SetString("PlayerData", original);
    ASSERT_TRUE(f.store.Save());
  }
  ASSERT_EQ(Run(), 0) << errors;
  EXPECT_EQ(Backups("PlayerData"), std::vector<std::string>{original});
  EXPECT_EQ(Session(), 42) << "the rest of the record was read";
  EXPECT_NE(errors.find("member(s) of the wrong type"), std::string::npos) << errors;
}

TEST_F(DataSafety, ATruncatedServicesRecordIsKept) {
  const std::string service = Plain("ServiceData");
  ASSERT_FALSE(service.empty());
  const std::string cut = service.substr(0, service.size() / 2);
  {
    Folder f(dir.Path());
    f.store.SetString("ServiceData", cut);
    ASSERT_TRUE(f.store.Save());
  }
  ASSERT_EQ(Run(), 0) << errors;
  EXPECT_EQ(Backups("ServiceData"), std::vector<std::string>{cut});
  EXPECT_NE(errors.find("stored \"ServiceData\" could not be read"), std::string::npos) << errors;
  EXPECT_EQ(Session(), 2) << "the player record was not touched";
}

TEST_F(DataSafety, AFileThatCannotBeReadStopsTheGameWithStatus3AndStaysAsItWas) {
  for (const char* name : {"prefs.key", "prefs.json"}) {
    SCOPED_TRACE(name);
    const fs::path file = dir.Path() / name;
    const std::string before = Text(dir.Path() / "prefs.json");
    const fs::path aside = dir.Path() / "aside";
    fs::rename(file, aside);
    fs::create_directory(file);  // there, and not readable as a file (permissions do not bind root)
    EXPECT_EQ(Run(), 3) << errors;
    EXPECT_NE(errors.find(file.string() + " exists but cannot be read (Is a directory)"), std::string::npos) << errors;
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove(file);
    fs::rename(aside, file);
    EXPECT_EQ(Text(dir.Path() / "prefs.json"), before) << "nothing was written";
    EXPECT_TRUE(Backups("PlayerData").empty());
  }
  EXPECT_EQ(Run(), 0) << errors;
  EXPECT_EQ(Session(), 2) << "the record survived both stops";
}

TEST_F(DataSafety, ASecondCopyOnTheSameFolderStopsAndTouchesNothing) {
  constexpr int TRIES = 20;
  const fs::path script = dir.Path().parent_path() / (dir.Path().filename().string() + ".fifo");
  for (int i = 0; i < TRIES; ++i) {
    // The first copy holds the folder until the test hands it its script through a pipe.
    fs::remove(script);
    ASSERT_EQ(::mkfifo(script.c_str(), 0600), 0);
    GameProcess first(dir.Path(), {"--script", script.string(), "--server", "http://127.0.0.1:9"}, {});
    ASSERT_TRUE(first.ReadErrorsUntil("EventController Awake"));
    std::string second;
    EXPECT_EQ(GameProcess::Run(dir.Path(), RUN, &second, dir.Path().parent_path() / "second.err"), 3);
    EXPECT_NE(second.find("Sorrel is already running with the data folder " + dir.Path().string()), std::string::npos)
        << second;
    std::ofstream(script) << "wait 5 frames\nquit\n";
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
  }
  fs::remove(script);
  EXPECT_EQ(Session(), 1 + TRIES) << "only the first copy of each pair ran";
}

}  // namespace

namespace {

TEST_F(DataSafety, TheFolderIsTheUsersOnlyAndUnfinishedWritesAreCleared) {
  // A crash in the middle of an atomic write leaves its temporary behind; the next start clears it.
  ASSERT_TRUE(engine::Files::WriteAtomic(dir.Path() / "prefs.json.tmp123456", "half"));
  ASSERT_TRUE(engine::Files::WriteAtomic(dir.Path() / "analytics" / "events.jsonl.tmp7", "half"));
  ASSERT_TRUE(engine::Files::WriteAtomic(dir.Path() / "notes.tmp", "not ours to remove"));
  fs::permissions(dir.Path(), fs::perms::all, fs::perm_options::replace);
  ::chmod((dir.Path() / "game.bin").c_str(), 0644);  // as an older version left it
  ASSERT_EQ(Run(), 0) << errors;
  EXPECT_FALSE(fs::exists(dir.Path() / "prefs.json.tmp123456"));
  EXPECT_FALSE(fs::exists(dir.Path() / "analytics" / "events.jsonl.tmp7"));
  EXPECT_TRUE(fs::exists(dir.Path() / "notes.tmp"));
  auto mode = [](const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 01000u;
  };
  EXPECT_EQ(mode(dir.Path()), 0700u);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
    if (!entry.is_regular_file() || entry.path().filename() == "notes.tmp") continue;
    ++files;
    EXPECT_EQ(mode(entry.path()), 0600u) << entry.path();
  }
  EXPECT_GE(files, 5) << "prefs.json, prefs.key, game.bin, lock and the analytics lines at least";
}

}  // namespace

namespace {

// Quitting while the database worker still has the table set-up queued: the run drains and joins
// it before the process ends, so nothing settles into an object that is already gone.
TEST(QuitDuringStartUp, EndsCleanlyWithTheDatabaseWorkQueued) {
  if (GameProcess::Executable().empty()) GTEST_SKIP() << "the game executable was not built";
  // The store opens a few frames into start-up; quitting on each frame around it catches the run
  // with the table set-up still queued or running on the worker.
  int opened = 0;
  for (int frames = 18; frames <= 32; ++frames) {
    SCOPED_TRACE(frames);
    sorrel_test::TempDataDir dir{"quit"};
    std::string errors;
    EXPECT_EQ(GameProcess::Run(dir.Path(), {"--frames", std::to_string(frames), "--server", "http://127.0.0.1:9"},
                               &errors, dir.Path().parent_path() / (dir.Path().filename().string() + ".err")),
              0)
        << errors;
    EXPECT_EQ(errors.find("still running at the end of the run"), std::string::npos) << errors;
    opened += fs::exists(dir.Path() / "game.bin") ? 1 : 0;
  }
  EXPECT_GT(opened, 0) << "no run got as far as the store";
}

}  // namespace
