/*
 * Gives one process sole use of a folder and passes on reports of files that cannot be read.
 * ClaimFolder makes the folder, locks a file in it and only then cleans up; the returned Lock owns
 * the descriptor, so the claim lasts as long as that object.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/Files.h"
#include "engine/kernel/Log.h"

namespace engine {

namespace {

DataFolder::UnreadableHandler& Handler() {
  static DataFolder::UnreadableHandler s_Handler;
  return s_Handler;
}

}  // namespace

DataFolder::Lock::~Lock() {
  if (m_Fd >= 0) ::close(m_Fd);  // closing the descriptor drops the lock
}

DataFolder::Claim DataFolder::ClaimFolder(const std::filesystem::path& dir) {
  Claim claim;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    claim.reason = ec.message();
    return claim;
  }
  // Chat text is the most private thing the game keeps: the folder is for this user only.
  ::chmod(dir.c_str(), 0700);
  const std::filesystem::path file = dir / LOCK_FILE;
  // The file may well be left from an earlier run: the lock on it counts, not its existence.
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
  // lock on.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    claim.reason = std::string(LOCK_FILE) + ": " + std::strerror(errno);
    return claim;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      claim.state = ClaimState::Busy;
    } else {
      claim.reason = std::string(LOCK_FILE) + ": " + std::strerror(err);
    }
    return claim;
  }
  claim.state = ClaimState::Claimed;
  // Plain new, because make_unique cannot reach the private constructor.
  claim.lock = std::unique_ptr<Lock>(new Lock(dir, fd));
  if (const int stale = Files::RemoveStaleTemporaries(dir); stale > 0)
    Log::Warning("removed " + std::to_string(stale) + " unfinished temporary file(s) from the data folder");
  return claim;
}

void DataFolder::SetUnreadableHandler(UnreadableHandler handler) { Handler() = std::move(handler); }

void DataFolder::ReportUnreadable(const std::filesystem::path& file, const std::string& reason) {
  if (Handler()) return Handler()(file, reason);
  Log::Error(file.filename().string() + " exists but cannot be read (" + reason + "); it is left untouched");
}

}  // namespace engine
