#pragma once
// The data folder as one running game's own.
//
// Claim takes an advisory lock on the folder's "lock" file, without waiting: a second process
// on the same folder is refused and touches nothing. The lock lives as long as the returned
// object (the kernel drops it when the process ends however it ends). Claiming also makes the
// folder this user's only (0700) and clears the temporaries of writes that a crash interrupted,
// which is safe only because no other process can be writing there.
//
// A stored file that exists but cannot be read (permission, I/O error) must never be replaced by
// a fresh one. The readers report it through ReportUnreadable; the application decides what that
// means (the game stops at once). When the handler returns (tests, tools), the reader keeps the
// file untouched for the rest of the run. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class DataFolder {
public:
  static constexpr const char* LOCK_FILE = "lock";

  // The held lock; released when destroyed.
  class Lock {
  public:
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    const std::filesystem::path& Folder() const { return m_Folder; }

  private:
    friend class DataFolder;
    Lock(std::filesystem::path folder, int fd) : m_Folder(std::move(folder)), m_Fd(fd) {}
    std::filesystem::path m_Folder;
    int m_Fd;
  };

  enum class ClaimState { Claimed, Busy, Failed };
  struct Claim {
    ClaimState state = ClaimState::Failed;
    std::unique_ptr<Lock> lock;  // Claimed only
    std::string reason;          // Failed only
  };

  // Claims dir (created when missing). Busy when another process holds it.
  static Claim ClaimFolder(const std::filesystem::path& dir);

  using UnreadableHandler = std::function<void(const std::filesystem::path& file, const std::string& reason)>;
  // Null restores the default, which logs the error and returns.
  static void SetUnreadableHandler(UnreadableHandler handler);
  static void ReportUnreadable(const std::filesystem::path& file, const std::string& reason);
};

}  // namespace engine
