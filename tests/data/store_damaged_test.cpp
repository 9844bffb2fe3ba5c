// A local database file that is not a database, or fails SQLite's quick check, is moved aside
// with its companion files and a fresh one is made; a sound file, an empty one and a missing one
// are kept as they are. The game's store reports the move once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/SqliteHelper.h"
#include "engine/io/Database.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Database;
using engine::DbSession;

// Builds database files in different states, opens them with the set-aside option and checks what
// is left in the folder. Each case prepares its file first, runs one real job so that the file is
// opened and used, then asks for the report and looks for names holding ".corrupt.". The last test
// goes through the shared store instead and counts its error messages in the log. The store and
// the log outlive a single test, so the fixture closes the one and restores the echo of the other
// afterwards.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A sound database of many pages, then its middle pages overwritten: it opens, but the quick
// check finds the damage.
void WriteDamagedPages(const fs::path& file) {
  {
    Database db(file);
    db.Run([](DbSession& s) {
        // With a rollback journal the committed pages are in the main file itself, which is what
        // gets read back and overwritten below.
        s.Query("PRAGMA journal_mode=DELETE");
        s.Execute("CREATE TABLE t(id INTEGER PRIMARY KEY, text TEXT)");
        s.Execute("CREATE INDEX t_text ON t(text)");
        s.Transaction([&s] {
          // 2000 rows of 100 letters, held once in the table and once in the index, make about
          // 400,000 bytes, far beyond the range damaged below.
          for (int i = 0; i < 2000; ++i) s.Execute("INSERT INTO t(text) VALUES(?)", {std::string(100, 'a' + i % 26)});
        });
      })
        .Done([](const auto&) {});
    db.Drain();
  }
  // The handle went out of scope above, so the bytes are read from a closed file.
  std::string bytes = ReadAll(file);
  ASSERT_GT(bytes.size(), 40000u);
  // With SQLite's default page size of 4096 this range is pages 4 to 8; page 1, with the header
  // and the schema, stays intact, so the file still looks like a database when opened.
  for (size_t i = 12288; i < 32768 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  Write(file, bytes);
}

// Matches a set-aside "-wal" file as well as the database, so one move can give two entries.
std::vector<fs::path> Backups(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".corrupt.") != std::string::npos) found.push_back(entry.path());
  return found;
}

class DamagedStore : public ::testing::Test {
protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    ZEV::SqliteHelper::Close();
    engine::Log::SetEcho(true);
  }
  // Runs one job on a set-aside database and returns whether it worked.
  bool OpenAndUse(Database& db) {
    // Creating a table needs a write, so a true result shows that the file in use can be changed
    // and not just opened.
    auto p = db.Run([](DbSession& s) {
      s.Execute("CREATE TABLE IF NOT EXISTS fresh(x)");
      return s.TableExists("fresh");
    });
    db.Drain();
    for (int i = 0; i < 10 && p.IsPending(); ++i) app.Step(0.02f);
    // A rejected job, or one still pending after ten steps, has no value and gives false.
    return p.GetOutcome().HasValue() && *p.GetOutcome().value;
  }

  sorrel_test::TempDataDir dir{"damaged"};
  engine::App app;
};

// One starting state of the file: make prepares it at the given path, and setAside tells whether a
// move is expected.
struct FileCase {
  const char* label;
  std::function<void(const fs::path&)> make;
  bool setAside;
};

class DamagedFiles : public DamagedStore, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DamagedFiles, AreSetAsideWithTheirLogAndAFreshFileIsMade) {
  const fs::path file = dir.Path() / "game.bin";
  GetParam().make(file);
  const bool existed = fs::exists(file);
  const std::string before = existed ? ReadAll(file) : "";
  const fs::path wal = fs::path(file) += "-wal";
  // This is not a real log. It stands beside the file so that the test can tell whether an old log
  // is left for the fresh database to pick up.
  if (existed) Write(wal, "an old log");

  Database db(file, Database::DamagedFile::SetAside);
  EXPECT_TRUE(OpenAndUse(db));
  // Kept in a variable because taking the report also clears it, as the last check of this test
  // shows.
  auto report = db.TakeSetAside();
  const auto backups = Backups(dir.Path());
  if (!GetParam().setAside) {
    EXPECT_FALSE(report);
    EXPECT_TRUE(backups.empty());
    return;
  }
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->reason.empty());
  // The backup must hold the damaged bytes unchanged, not a repaired or shortened copy.
  EXPECT_EQ(ReadAll(report->backup), before);
  // The old log went with the file (or SQLite had already folded it in); the fresh file has none.
  EXPECT_FALSE(fs::exists(wal) && ReadAll(wal) == "an old log");
  const fs::path backupWal = fs::path(report->backup) += "-wal";
  for (const auto& backup : backups) EXPECT_TRUE(backup == report->backup || backup == backupWal) << backup;
  EXPECT_TRUE(report->backup.filename().string().starts_with("game.bin.corrupt.2"));
  EXPECT_FALSE(db.TakeSetAside()) << "reported once";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(FileCase{"NotADatabase", [](const fs::path& f) { Write(f, std::string(5000, '\x5a')); }, true},
                      FileCase{"DamagedPages", WriteDamagedPages, true},
                      FileCase{"Empty", [](const fs::path& f) { Write(f, ""); }, false},
                      FileCase{"Missing", [](const fs::path&) {}, false},
                      FileCase{"Sound",
                               [](const fs::path& f) {
                                 // The handle ends with this lambda, so the sound file is closed
                                 // before the test reads its bytes.
                                 Database db(f);
                                 db.Run([](DbSession& s) { s.Execute("CREATE TABLE t(x)"); }).Done([](const auto&) {});
                                 db.Drain();
                               },
                               false}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.label); });

TEST_F(DamagedStore, ASecondSetAsideKeepsTheFirstBackup) {
  const fs::path file = dir.Path() / "game.bin";
  for (int round = 0; round < 2; ++round) {
    // No log is written beside the file here, so each round adds exactly one backup. Two backups
    // with the same name would leave one file and fail the count below.
    Write(file, "not a database, round " + std::to_string(round) + std::string(4000, '!'));
    Database db(file, Database::DamagedFile::SetAside);
    EXPECT_TRUE(OpenAndUse(db));
    EXPECT_TRUE(db.TakeSetAside());
  }
  EXPECT_EQ(Backups(dir.Path()).size(), 2u);
}

TEST_F(DamagedStore, TheGameStoreLogsTheSetAsideOnce) {
  // The damaged file is in place before this test first calls DB(), so the first job is the one
  // that meets it.
  Write(ZEV::SqliteHelper::DatabasePath(), std::string(5000, '\x01'));
  int errors = 0;
  const int id = engine::Log::Subscribe([&errors](const std::string& message, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Error && message.find("Local database damaged") != std::string::npos) ++errors;
  });
  // Every round steps the app, so a report that was not cleared would be logged again and push the
  // count above one.
  for (int i = 0; i < 5; ++i) {
    auto p = ZEV::SqliteHelper::DB().Run([](DbSession& s) { return s.TableExists("anything"); });
    ZEV::SqliteHelper::DB().Drain();
    for (int f = 0; f < 5; ++f) app.Step(0.02f);
    EXPECT_TRUE(p.GetOutcome().HasValue());
  }
  // The callback holds a reference to the local counter and must be gone before the test returns.
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Backups(dir.Path()).size(), 1u);
}

}  // namespace
