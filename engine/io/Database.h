#pragma once
// One SQLite file behind one connection on one worker thread.
//
// Every operation is a job: a function of the open DbSession that runs on the worker. Jobs run one
// at a time in the order they were asked for, so a write asked for before a read is always seen
// by that read, and a transaction never interleaves with another job. Each job's result or error
// settles its promise on the main thread, in job order. The connection is opened by the first
// job; when it cannot be opened, every job is rejected with the reason. With DamagedFile::SetAside,
// a file that is not a database or fails SQLite's quick check at that first opening is moved
// aside (with its -wal, -shm and -journal files) to FILE.corrupt.STAMP and a fresh file is made;
// a file that is merely busy, read-only or unreadable is never moved.
//
// Made and used on the main thread. The destructor lets queued jobs finish and closes the file.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/async/Promise.h"
#include "engine/async/Worker.h"
#include "engine/io/DbSession.h"

namespace engine {

class Database {
public:
  enum class DamagedFile { Fail, SetAside };
  struct SetAsideReport {
    std::filesystem::path backup;
    std::string reason;
  };

  explicit Database(std::filesystem::path file, DamagedFile damaged = DamagedFile::Fail);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::filesystem::path& File() const { return m_File; }

  // Queues fn(DbSession&) on the worker; its return value (or exception text) settles the promise.
  template <typename F>
  auto Run(F fn) -> Promise<std::invoke_result_t<F, DbSession&>> {
    ++m_Pending;
    return m_Worker->Run([this, fn = std::move(fn)]() mutable {
      struct AfterJob {
        Database* db;
        ~AfterJob() { db->JobDone(); }
      } after{this};
      return fn(Session());
    });
  }

  // Resolves once the connection is open (rejects with the reason when it is not).
  Promise<void> Open();
  // Blocks until every job queued so far has run.
  void Drain();
  // Drains the queue, then closes the connection; later jobs open it again.
  void Close();
  // The damaged file set aside at an opening, once (then cleared); none when nothing was moved.
  std::optional<SetAsideReport> TakeSetAside();

private:
  // Worker thread only.
  DbSession& Session();
  // Opens the file, setting it aside first when it is damaged (worker thread).
  std::unique_ptr<DbSession> OpenOrSetAside();
  // After each job: when no job waits, let the log be copied back (after this job has settled).
  void JobDone();

  std::filesystem::path m_File;
  DamagedFile m_Damaged;
  std::mutex m_ReportMutex;  // the worker writes the report, the main thread takes it
  std::optional<SetAsideReport> m_SetAside;
  std::unique_ptr<DbSession> m_Session;  // touched on the worker thread only
  std::atomic<int> m_Pending{0};         // jobs asked for and not yet finished
  std::unique_ptr<Worker> m_Worker;
};

}  // namespace engine
