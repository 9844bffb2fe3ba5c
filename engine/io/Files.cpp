/*
 * Reads whole files, and writes them so that the final name never shows half-written content. Both
 * writers first fill and sync a temporary file beside the target; WriteAtomic then renames it over
 * the target, while CreateExclusive links it to a name that must still be free. A process killed
 * in between leaves its temporary behind, and RemoveStaleTemporaries later finds it by the name
 * pattern TemporaryFor produces.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "engine/kernel/Log.h"

namespace engine {

namespace {

// A temporary name beside path that no other write is using.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
  // One generator per thread needs no lock; two threads may still draw the same number, which
  // O_EXCL in WriteTemporary catches.
  static thread_local std::mt19937 s_Rng{std::random_device{}()};
  std::filesystem::path tmp = path;
  // Appends 1 to 6 digits, the form IsTemporaryName accepts, so change both together. Staying in
  // the target's folder matters because rename and link cannot cross filesystems.
  tmp += ".tmp" + std::to_string(s_Rng() % 1000000);
  return tmp;
}

bool WriteAllAndSync(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked, so the next one continues from done.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fdatasync(fd) == 0;  // the bytes are on disk before the name points at them
}

// A fresh temporary file holding bytes; empty on failure (nothing left behind).
std::filesystem::path WriteTemporary(const std::filesystem::path& path, std::string_view bytes, int mode) {
  std::error_code ec;
  // The error is dropped here because a folder that is still missing makes the open below fail.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::filesystem::path tmp = TemporaryFor(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      // The name is taken, so draw another, up to 8 times; other errors would not go away with a
      // new name.
      if (errno == EEXIST) continue;
      return {};
    }
    ::fchmod(fd, static_cast<mode_t>(mode));  // the umask must not widen or narrow a secret's mode
    bool ok = WriteAllAndSync(fd, bytes);
    // Closing can report a write error that was delayed until then, so it counts as a failed
    // write.
    if (::close(fd) != 0) ok = false;
    if (ok) return tmp;
    std::filesystem::remove(tmp, ec);
    return {};
  }
  return {};
}

}  // namespace

Files::ReadResult Files::Read(const std::filesystem::path& path) {
  ReadResult out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    // A missing file, or a parent that is not a folder, leaves the default state and no reason,
    // unlike a file that exists but cannot be opened.
    if (err == ENOENT || err == ENOTDIR) return out;
    out.state = ReadResult::State::Unreadable;
    out.reason = std::strerror(err);
    return out;
  }
  struct stat st {};
  // Opening a folder for reading succeeds, so it is caught here before the first read.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    out.state = ReadResult::State::Unreadable;
    out.reason = std::strerror(EISDIR);
    return out;
  }
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.state = ReadResult::State::Unreadable;
      out.reason = std::strerror(errno);
      // Drops the part already read, so that it cannot be taken for the whole file.
      out.bytes.clear();
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    out.bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  out.state = ReadResult::State::Ok;
  return out;
}

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
  // Missing and unreadable both become nullopt, while an empty file gives an empty string.
  ReadResult result = Read(path);
  if (!result.Ok()) return std::nullopt;
  return std::move(result.bytes);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, int mode) {
  const std::filesystem::path tmp = WriteTemporary(path, bytes, mode);
  if (tmp.empty() || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::error_code ec;
    if (!tmp.empty()) std::filesystem::remove(tmp, ec);
    Log::Error("cannot write " + path.filename().string());
    return false;
  }
  // The folder is not synced: after a power cut the rename may be lost, which leaves the old
  // whole file, never a torn one; a crash of the game alone cannot lose the rename.
  return true;
}

Files::CreateResult Files::CreateExclusive(const std::filesystem::path& path, std::string_view bytes, int mode) {
  const std::filesystem::path tmp = WriteTemporary(path, bytes, mode);
  if (tmp.empty()) {
    Log::Error("cannot write " + path.filename().string());
    return CreateResult::Failed;
  }
  // link() fails when the name exists: the exclusive step, and the file appears complete.
  const int linked = ::link(tmp.c_str(), path.c_str());
  // Saved at once, because removing the temporary may overwrite errno.
  const int err = errno;
  std::error_code ec;
  // Removed whether or not the link worked; after a success the data lives on under path.
  std::filesystem::remove(tmp, ec);
  if (linked == 0) return CreateResult::Created;
  if (err == EEXIST) return CreateResult::Exists;
  Log::Error("cannot write " + path.filename().string() + ": " + std::strerror(err));
  return CreateResult::Failed;
}

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool Files::Remove(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

bool Files::IsTemporaryName(std::string_view name) {
  const size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  // For "save.tmp42" this is "42", which passes; "save.tmp" leaves nothing, seven digits are too
  // many, and a bare ".tmp42" was already refused above.
  const std::string_view digits = name.substr(at + 4);
  if (digits.empty() || digits.size() > 6) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

// Age is not checked, so run this while no write is under way below dir: losing its temporary
// would make that write fail.
int Files::RemoveStaleTemporaries(const std::filesystem::path& dir) {
  int removed = 0;
  std::error_code ec;
  auto it = std::filesystem::recursive_directory_iterator(dir, std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Kept apart from ec, which ends the loop, so one entry that cannot be examined or removed
    // does not stop the walk.
    std::error_code kind;
    if (!it->is_regular_file(kind) || !IsTemporaryName(it->path().filename().string())) continue;
    std::error_code gone;
    if (std::filesystem::remove(it->path(), gone)) ++removed;
  }
  return removed;
}

}  // namespace engine
