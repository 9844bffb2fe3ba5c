#include "engine/io/Database.h"


namespace engine {

Database::Database(std::filesystem::path file)
    : m_File(std::move(file)), m_Worker(std::make_unique<Worker>("database")) {}

Database::~Database() { Close(); }

DbSession& Database::Session() {
  if (!m_Session) {
    std::error_code ec;
    if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path(), ec);
    m_Session = std::make_unique<DbSession>(m_File);  // throws DbError when it cannot open
  }
  return *m_Session;
}

void Database::JobDone() {
  if (--m_Pending > 0 || !m_Session || !m_Session->WantsCheckpoint()) return;
  m_Worker->Post([this] {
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
