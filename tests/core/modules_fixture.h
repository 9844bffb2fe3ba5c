/*
 * Sets up an empty folder named after the test and the process id, and points the data directory,
 * preferences and key file at it. The destructor undoes this. These settings are process-wide, so
 * keep one instance alive at a time.
 */
#pragma once
// A temporary data folder for the store tests: preference file and cipher key inside it.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SecurePrefs.h"

namespace core_test {

class TempDataDir {
public:
  explicit TempDataDir(const std::string& name)
      : m_Dir(std::filesystem::temp_directory_path() / ("sorrel-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
    engine::Paths::SetDataDir(m_Dir);
    engine::Prefs::SetFile(m_Dir / "prefs.json");
    engine::SecurePrefs::SetKeyFile(m_Dir / "prefs.key");
  }
  ~TempDataDir() {
    // Runs while the file is still set; detaching comes next and deleting the folder last.
    engine::Prefs::DeleteAll();
    engine::Prefs::SetFile({});
    engine::SecurePrefs::SetKeyFile({});
    std::filesystem::remove_all(m_Dir);
  }
  const std::filesystem::path& Path() const { return m_Dir; }

private:
  std::filesystem::path m_Dir;
};

}  // namespace core_test
