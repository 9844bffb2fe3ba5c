#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Prefs.h"

using namespace engine;

namespace {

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
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("level"), 1);
  std::filesystem::remove_all(dir);
}

TEST(Prefs, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  auto dir = TempDir("prefs-bad");
  ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "{not json"));
  Prefs::SetFile(dir / "prefs.json");
  EXPECT_FALSE(Prefs::HasKey("x"));
  EXPECT_TRUE(Files::Exists(dir / "prefs.json.corrupt"));
  std::filesystem::remove_all(dir);
}
