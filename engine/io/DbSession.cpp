#include "engine/io/DbSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <unordered_map>


namespace engine {

namespace {

// How long a statement waits for a lock held by another connection to the same file.
constexpr int BUSY_TIMEOUT_MS = 5000;
// Log size (pages) from which an idle database copies the log back into the file, and the size
// at which a commit does it at once because the database never became idle.
constexpr int IDLE_CHECKPOINT_PAGES = 1000;
constexpr int FORCED_CHECKPOINT_PAGES = 10000;

void Bind(SQLite::Statement& statement, const DbParams& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const DbValue& v = params[i];
    switch (v.GetKind()) {
      case DbValue::Kind::Null: statement.bind(index); break;
      case DbValue::Kind::Integer: statement.bind(index, static_cast<int64_t>(v.AsInt64())); break;
      case DbValue::Kind::Real: statement.bind(index, v.AsDouble()); break;
      case DbValue::Kind::Text: statement.bind(index, *v.AsText()); break;
    }
  }
}

bool IsDamage(const SQLite::Exception& e) {
  const int code = e.getErrorCode() & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

DbValue Cell(const SQLite::Column& column) {
  if (column.isNull()) return DbValue();
  if (column.isInteger()) return DbValue(static_cast<int64_t>(column.getInt64()));
  if (column.isFloat()) return DbValue(column.getDouble());
  return DbValue(column.getString());
}

}  // namespace

struct DbSession::Impl {
  explicit Impl(const std::filesystem::path& file)
      : db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {}

  // A cached statement, reset and cleared for a new run. Statements are kept per SQL text.
  SQLite::Statement& Prepare(std::string_view sql) {
    auto it = statements.find(std::string(sql));
    if (it == statements.end())
      it = statements.emplace(std::string(sql), std::make_unique<SQLite::Statement>(db, std::string(sql))).first;
    SQLite::Statement& statement = *it->second;
    statement.reset();
    statement.clearBindings();
    return statement;
  }

  // Runs a prepared statement with its parameters; the statement is reset afterwards even when
  // it fails, so it never holds a read snapshot open between jobs.
  template <typename F>
  auto WithStatement(std::string_view sql, const DbParams& params, F fn) {
    try {
      SQLite::Statement& statement = Prepare(sql);
      struct ResetOnExit {
        SQLite::Statement& s;
        ~ResetOnExit() { s.tryReset(); }
      } guard{statement};
      Bind(statement, params);
      return fn(statement);
    } catch (const SQLite::Exception& e) {
      throw DbError(e.what(), IsDamage(e));
    }
  }

  // Called by SQLite after each commit in WAL mode with the log's size; replaces the built-in
  // checkpoint after every 1000 pages.
  static int OnWalCommit(void* self, sqlite3* handle, const char* schema, int pages) {
    auto* impl = static_cast<Impl*>(self);
    impl->walPages = pages;
    if (pages >= FORCED_CHECKPOINT_PAGES &&
        sqlite3_wal_checkpoint_v2(handle, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
      impl->walPages = 0;
    return SQLITE_OK;
  }

  SQLite::Database db;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements;
  int walPages = 0;
};

namespace {

// The file (and its -wal/-shm, which SQLite makes with the file's own mode) is for this user only:
// it holds chat text. Made 0600 before SQLite creates it, and tightened when an older run made it
// wider.
void KeepPrivate(const std::filesystem::path& file) {
  if (file.empty() || file.string().front() == ':') return;  // ":memory:" and the like
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path side = file;
    side += suffix;
    ::chmod(side.c_str(), 0600);  // nothing to do (ENOENT) when it is not there
  }
}

}  // namespace

DbSession::DbSession(const std::filesystem::path& file) {
  KeepPrivate(file);
  try {
    m_Impl = std::make_unique<Impl>(file);
    // WAL lets a committed write survive the process being killed, and readers never block it.
    m_Impl->db.exec("PRAGMA journal_mode=WAL");
    m_Impl->db.exec("PRAGMA synchronous=NORMAL");
    // A chat history of 100,000 rows fits: marking a long-unread chat read rewrites hundreds of
    // pages, which the default 2 MiB cache would spill and read back mid-transaction.
    m_Impl->db.exec("PRAGMA cache_size=-16384");
    sqlite3_wal_hook(m_Impl->db.getHandle(), &Impl::OnWalCommit, m_Impl.get());
  } catch (const SQLite::Exception& e) {
    m_Impl.reset();
    throw DbError(e.what(), IsDamage(e));
  }
}

DbSession::~DbSession() = default;

int DbSession::Execute(std::string_view sql, const DbParams& params) {
  return m_Impl->WithStatement(sql, params, [](SQLite::Statement& s) { return s.exec(); });
}

std::vector<DbRow> DbSession::Query(std::string_view sql, const DbParams& params) {
  return m_Impl->WithStatement(sql, params, [](SQLite::Statement& s) {
    std::vector<DbRow> rows;
    std::shared_ptr<DbRow::Names> names;
    while (s.executeStep()) {
      const int count = s.getColumnCount();
      if (!names) {
        names = std::make_shared<DbRow::Names>();
        for (int i = 0; i < count; ++i) names->emplace_back(s.getColumnName(i));
      }
      std::vector<DbValue> values;
      values.reserve(static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) values.push_back(Cell(s.getColumn(i)));
      rows.emplace_back(names, std::move(values));
    }
    return rows;
  });
}

std::optional<DbRow> DbSession::QueryFirst(std::string_view sql, const DbParams& params) {
  return m_Impl->WithStatement(sql, params, [](SQLite::Statement& s) -> std::optional<DbRow> {
    if (!s.executeStep()) return std::nullopt;
    const int count = s.getColumnCount();
    auto names = std::make_shared<DbRow::Names>();
    std::vector<DbValue> values;
    for (int i = 0; i < count; ++i) {
      names->emplace_back(s.getColumnName(i));
      values.push_back(Cell(s.getColumn(i)));
    }
    return DbRow(std::move(names), std::move(values));
  });
}

DbValue DbSession::Scalar(std::string_view sql, const DbParams& params) {
  return m_Impl->WithStatement(sql, params, [](SQLite::Statement& s) {
    return s.executeStep() ? Cell(s.getColumn(0)) : DbValue();
  });
}

int64_t DbSession::LastInsertId() const { return m_Impl->db.getLastInsertRowid(); }

void DbSession::Begin() { Execute("BEGIN IMMEDIATE"); }
void DbSession::Commit() { Execute("COMMIT"); }
void DbSession::Rollback() {
  try {
    Execute("ROLLBACK");
  } catch (const DbError&) {
    // SQLite may already have rolled back on its own (for instance after a full disk).
  }
}

bool DbSession::TableExists(std::string_view table) {
  return !Scalar("SELECT name FROM sqlite_master WHERE type='table' AND name=?", {table}).IsNull();
}

std::vector<DbColumnInfo> DbSession::Columns(std::string_view table) {
  std::vector<DbColumnInfo> out;
  for (const DbRow& row : Query("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table}))
    out.push_back({row.Get("name").AsText().value_or(""), row.Get("type").AsText().value_or("")});
  return out;
}

std::vector<std::string> DbSession::IndexNames(std::string_view table) {
  std::vector<std::string> out;
  for (const DbRow& row : Query("SELECT name FROM pragma_index_list(?) ORDER BY name", {table}))
    out.push_back(row.Get("name").AsText().value_or(""));
  return out;
}

int64_t DbSession::UserVersion() { return Scalar("PRAGMA user_version").AsInt64(); }

void DbSession::SetUserVersion(int64_t version) {
  // PRAGMA takes no bound parameters; the value is an integer of ours, printed, not pasted text.
  const std::string sql = "PRAGMA user_version=" + std::to_string(version);
  try {
    m_Impl->db.exec(sql);
  } catch (const SQLite::Exception& e) {
    throw DbError(e.what(), IsDamage(e));
  }
}

std::string DbSession::QuickCheck() {
  std::string found;
  for (const DbRow& row : Query("PRAGMA quick_check")) {
    const std::string line = row.Size() > 0 ? row.Values()[0].AsText().value_or("") : "";
    if (line == "ok") continue;
    found += (found.empty() ? "" : "; ") + line;
  }
  return found;
}

bool DbSession::WantsCheckpoint() const { return m_Impl->walPages >= IDLE_CHECKPOINT_PAGES; }

void DbSession::Checkpoint() {
  m_Impl->walPages = 0;
  sqlite3_wal_checkpoint_v2(m_Impl->db.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::string DbSession::JournalMode() { return Scalar("PRAGMA journal_mode").AsText().value_or(""); }

bool DbSession::SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string DbSession::QuoteName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace engine
