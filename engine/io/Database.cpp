/*
 * Runs SQLite work on a worker thread and opens the connection only when a job first needs it.
 * Each job gets its connection from Session and ends in JobDone, which may queue a checkpoint
 * behind it. All use of the connection, closing included, goes through the worker's queue, so it
 * needs no lock; only the set-aside report crosses threads under a mutex.
 */
#include "engine/io/Database.h"

#include <ctime>
#include <system_error>

namespace engine {

namespace {

// Local time as 20261229T101500, for backup names that sort by age.
std::string Stamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
  return text;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix) {
  path += suffix;
  return path;
}

// A backup name no earlier backup holds.
std::filesystem::path FreeBackupName(const std::filesystem::path& file) {
  const std::filesystem::path first = WithSuffix(file, ".corrupt." + Stamp());
  std::filesystem::path candidate = first;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(candidate, ec); ++n) candidate = WithSuffix(first, "-" + std::to_string(n));
  return candidate;
}

}  // namespace

Database::Database(std::filesystem::path file, DamagedFile damaged)
    : m_File(std::move(file)), m_Damaged(damaged), m_Worker(std::make_unique<Worker>("database")) {}

Database::~Database() { Close(); }

DbSession& Database::Session() {
  // If opening throws, m_Session stays null and the next job tries again.
  if (!m_Session) {
    std::error_code ec;
    if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), ec);
    // DbSession throws DbError when it cannot open.
    m_Session = m_Damaged == DamagedFile::SetAside ? OpenOrSetAside() : std::make_unique<DbSession>(m_File);
  }
  return *m_Session;
}

std::unique_ptr<DbSession> Database::OpenOrSetAside() {
  std::string reason;
  try {
    auto session = std::make_unique<DbSession>(m_File);
    reason = session->QuickCheck();
    // A session that fails the check is destroyed at the end of the try block, so the connection
    // is closed before its files are renamed.
    if (reason.empty()) return session;
  } catch (const DbError& e) {
    if (!e.Damaged()) throw;
    reason = e.what();
  }
  const std::filesystem::path backup = FreeBackupName(m_File);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    // The suffix goes after the whole backup name, as in "FILE.corrupt.STAMP-wal", so SQLite still
    // finds the log that belongs to the moved file.
    const std::filesystem::path from = WithSuffix(m_File, suffix);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, WithSuffix(backup, suffix), ec);
    if (ec) throw DbError("the damaged file cannot be set aside: " + ec.message());
  }
  auto fresh = std::make_unique<DbSession>(m_File);
  std::lock_guard lock(m_ReportMutex);
  m_SetAside = SetAsideReport{backup, reason};
  return fresh;
}

std::optional<Database::SetAsideReport> Database::TakeSetAside() {
  std::lock_guard lock(m_ReportMutex);
  std::optional<SetAsideReport> report = std::move(m_SetAside);
  m_SetAside.reset();
  return report;
}

void Database::JobDone() {
  if (--m_Pending > 0 || !m_Session || !m_Session->WantsCheckpoint()) return;
  m_Worker->Post([this] {
    // Checked again because a job may have been asked for since this was posted; that job's own
    // JobDone then decides.
    if (m_Pending == 0 && m_Session) m_Session->Checkpoint();
  });
}

Promise<void> Database::Open() {
  return Run([](DbSession&) {});
}

void Database::Drain() { m_Worker->WaitIdle(); }

void Database::Close() {
  m_Worker->Post([this] { m_Session.reset(); });
  m_Worker->WaitIdle();
}

}  // namespace engine
