/*
 * Works out where the data folder is, tests whether it can be used, and finds files relative to
 * the running program. A folder set through SetDataDir wins over the environment's default while
 * it is non-empty. That choice is made again on each call, so a change applies from the next one.
 * DataDir logs a failure and still returns the path, while DataDirProblem hands the reason back as
 * text.
 */
#include "engine/io/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"

namespace engine {

namespace {
std::filesystem::path& Override() {
  static std::filesystem::path s_Dir;
  return s_Dir;
}
}  // namespace

std::filesystem::path Paths::DefaultDataDir() {
  std::string folder = Application::name();
  // tolower is undefined for negative values, hence the cast through unsigned char.
  for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A variable set to an empty string counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / folder;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / folder;
  return std::filesystem::temp_directory_path() / folder;
}

std::filesystem::path Paths::DataDir() {
  std::filesystem::path dir = Override().empty() ? DefaultDataDir() : Override();
  // create_directories returns true only when it made the folder, so a folder that already existed
  // keeps its permissions.
  std::error_code ec;
  // Made for this user only: it will hold chat text and enciphered keys.
  if (std::filesystem::create_directories(dir, ec))
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  if (ec) Log::Error("cannot create the data folder: " + ec.message());
  return dir;
}

void Paths::SetDataDir(std::filesystem::path dir) { Override() = std::move(dir); }

std::string Paths::DataDirProblem() {
  const std::filesystem::path dir = Override().empty() ? DefaultDataDir() : Override();
  std::error_code ec;
  const auto status = std::filesystem::status(dir, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return "it is not a folder";
  std::filesystem::create_directories(dir, ec);
  if (ec) return ec.message();
  // Permissions say little (root, read-only mounts): making a file there is the real test.
  const std::filesystem::path probe = dir / (".write-test-" + std::to_string(::getpid()));
  // The process id in the name keeps two running copies from using the same probe file.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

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
    // With ec passed, a folder that cannot be examined counts as not holding the file and the
    // climb goes on.
    if (std::filesystem::exists(candidate, ec)) return candidate;
    // The root is its own parent: from /a/bin the walk tries /a/bin, /a and /, then stops here.
    if (dir == dir.parent_path()) break;
  }
  return {};
}

}  // namespace engine
