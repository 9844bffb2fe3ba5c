#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/kernel/Log.h"

namespace engine {

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, int mode) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::random_device rd;
  std::filesystem::path tmp = path;
  tmp += ".tmp" + std::to_string(rd() % 1000000);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    Log::Error("cannot write " + path.filename().string());
    return false;
  }
  ::fchmod(fd, static_cast<mode_t>(mode));  // the umask must not widen or narrow a secret's mode
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (ok && ::fdatasync(fd) != 0) ok = false;  // the bytes are on disk before the rename
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    Log::Error("cannot write " + path.filename().string());
    return false;
  }
  // The folder is not synced: after a power cut the rename may be lost, which leaves the old
  // whole file, never a torn one; a crash of the game alone cannot lose the rename.
  return true;
}

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool Files::Remove(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

}  // namespace engine
