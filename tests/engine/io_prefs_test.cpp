/*
 * Exercises the static Prefs store against real files in a temporary directory: typed values,
 * saving, reloading, and what happens when the file is damaged or can't be read. Each test points
 * the store at its own path with Prefs::SetFile, which also loads what is there, then checks the
 * outcome through the getters, Files and Backups. The store, the log echo and the unreadable
 * handler are shared by the whole process, so a test that changes the echo or the handler puts it
 * back at its end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Backups.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"

using namespace engine;

namespace {

// The process id keeps runs that overlap apart, and the removal clears what an earlier process
// with the same id may have left.
std::filesystem::path TempDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("sorrel-test-" + std::string(name) + "-" +
                                                       std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

TEST(Prefs, ValuesSurviveARestart) {
  auto dir = TempDir("prefs");
  Prefs::SetFile(dir / "prefs.json");
  Prefs::SetInt("count", 3);
  Prefs::SetFloat("ratio", 0.1f);
  Prefs::SetString("name", "Élodie ✓");
  EXPECT_TRUE(Prefs::Save());
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("count"), 3);
  // Compared exactly, not within a tolerance: the saved text must read back as the very same
  // float.
  EXPECT_EQ(Prefs::GetFloat("ratio"), 0.1f);
  EXPECT_EQ(Prefs::GetString("name"), "Élodie ✓");
  EXPECT_EQ(Prefs::GetInt("ratio", -1), -1) << "a key of another type reads as the default";
  EXPECT_FALSE(Prefs::HasKey("missing"));
  Prefs::DeleteKey("count");
  Prefs::Save();
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("count"));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "prefs.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::filesystem::remove_all(dir);
}

TEST(Prefs, UnsavedChangesAreLostButTheOldFileStaysWhole) {
  auto dir = TempDir("prefs-crash");
  Prefs::SetFile(dir / "prefs.json");
  Prefs::SetInt("level", 1);
  Prefs::Save();
  Prefs::SetInt("level", 2);
  // A save interrupted before the rename leaves only a stray temporary file beside the store.
  Files::WriteAtomic(dir / "other.json", "{}");
  std::FILE* torn = std::fopen((dir / "prefs.json.tmp123").c_str(), "w");
  std::fputs("{\"level\": [\"i\", ", torn);
  std::fclose(torn);
  // Reload drops the unsaved 2 and reads the last saved file, which holds 1; the torn neighbour is
  // not picked up.
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("level"), 1);
  std::filesystem::remove_all(dir);
}

TEST(Prefs, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  auto dir = TempDir("prefs-bad");
  ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "{not json"));
  Prefs::SetFile(dir / "prefs.json");
  EXPECT_FALSE(Prefs::HasKey("x"));
  const auto kept = Backups::List(dir / "prefs.json", "corrupt");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Files::ReadAll(kept[0]), "{not json");
  std::filesystem::remove_all(dir);
}

TEST(Prefs, DamageTwiceKeepsBothCopiesAndOnlyTheNewestFive) {
  Log::SetEcho(false);
  auto dir = TempDir("prefs-bad-again");
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "{damage " + std::to_string(i)));
    Prefs::SetFile(dir / "prefs.json");
  }
  const auto kept = Backups::List(dir / "prefs.json", "corrupt");
  ASSERT_EQ(kept.size(), Backups::KEEP);
  // The list runs from oldest to newest. Of seven damaged files, numbers 0 and 1 are dropped, so
  // kept[0] holds "{damage 2" and kept[4] "{damage 6".
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(Files::ReadAll(kept[i]), "{damage " + std::to_string(i + 2));
  std::filesystem::remove_all(dir);
  Log::SetEcho(true);
}

TEST(Prefs, AFileThatCannotBeReadIsReportedAndNeverWritten) {
  Log::SetEcho(false);
  auto dir = TempDir("prefs-unreadable");
  std::filesystem::create_directory(dir / "prefs.json");  // there, but no file to read
  std::vector<std::string> reported;
  DataFolder::SetUnreadableHandler([&](const std::filesystem::path& file, const std::string& reason) {
    reported.push_back(file.filename().string() + ": " + reason);
  });
  Prefs::SetFile(dir / "prefs.json");
  EXPECT_EQ(reported, std::vector<std::string>{"prefs.json: Is a directory"});
  EXPECT_TRUE(Prefs::IsFrozen());
  Prefs::SetInt("x", 1);
  // A frozen store still accepts SetInt, but Save refuses, so what stands at the path stays as it
  // was.
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json"));
  EXPECT_TRUE(Backups::List(dir / "prefs.json", "corrupt").empty());
  // The handler captures the local vector by reference, so it must be removed before the test
  // returns.
  DataFolder::SetUnreadableHandler(nullptr);
  Prefs::SetFile({});
  std::filesystem::remove_all(dir);
  Log::SetEcho(true);
}
