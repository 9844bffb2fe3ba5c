#include "engine/io/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/kernel/Log.h"

namespace engine {

namespace {
std::filesystem::path& Override() {
  static std::filesystem::path s_Dir;
  return s_Dir;
}
}  // namespace

std::filesystem::path Paths::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "sorrel";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "sorrel";
  return std::filesystem::temp_directory_path() / "sorrel";
}

std::filesystem::path Paths::DataDir() {
  std::filesystem::path dir = Override().empty() ? DefaultDataDir() : Override();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Error("cannot create the data folder: " + ec.message());
  return dir;
}

void Paths::SetDataDir(std::filesystem::path dir) { Override() = std::move(dir); }

std::filesystem::path Paths::ExecutableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

std::filesystem::path Paths::FindAboveExecutable(const std::filesystem::path& relative) {
  std::error_code ec;
  for (auto dir = ExecutableDir(); !dir.empty(); dir = dir.parent_path()) {
    const auto candidate = dir / relative;
    if (std::filesystem::exists(candidate, ec)) return candidate;
    if (dir == dir.parent_path()) break;
  }
  return {};
}

}  // namespace engine
