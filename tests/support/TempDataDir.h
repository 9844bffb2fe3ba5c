#pragma once
// A fresh data folder for one test: the engine's data folder and preference file point into it,
// and it is removed afterwards. Tests never touch the user's real data folder.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace sorrel_test {

class TempDataDir {
public:
  explicit TempDataDir(const std::string& name = "t") {
    static std::atomic<int> s_Counter{0};
    m_Dir = std::filesystem::temp_directory_path() /
            ("sorrel-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(s_Counter++));
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
    engine::Paths::SetDataDir(m_Dir);
    engine::Prefs::SetFile(m_Dir / "prefs.json");
  }
  ~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_Dir, ec);
  }
  const std::filesystem::path& Path() const { return m_Dir; }

private:
  std::filesystem::path m_Dir;
};

}  // namespace sorrel_test
