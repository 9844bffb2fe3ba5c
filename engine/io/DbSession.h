#pragma once
// An open SQLite connection, used by one thread at a time. A Database owns one on its worker
// thread and hands it to each job by reference; a job must not keep it.
//
// Every statement takes its values as bound parameters ("?"), never as text pasted into the SQL:
// the SQL passed here is always a constant of the calling code. Prepared statements are kept and
// reused by their SQL text, so a repeated query costs one bind and one step per row.
// Failures throw engine::DbError, which the Database turns into a rejected promise.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/DbRow.h"
#include "engine/io/DbValue.h"

namespace engine {

class DbError : public std::runtime_error {
public:
  explicit DbError(const std::string& what, bool damaged = false) : std::runtime_error(what), m_Damaged(damaged) {}
  // The file is not a database or its content is corrupt (not busy, read-only, full or missing).
  bool Damaged() const { return m_Damaged; }

private:
  bool m_Damaged = false;
};

struct DbColumnInfo {
  std::string name;
  std::string declaredType;
};

using DbParams = std::vector<DbValue>;

class DbSession {
public:
  // Opens (creating when missing) the file in WAL mode. Throws DbError when it cannot.
  explicit DbSession(const std::filesystem::path& file);
  ~DbSession();
  DbSession(const DbSession&) = delete;
  DbSession& operator=(const DbSession&) = delete;

  // Runs one statement; returns the number of rows it changed.
  int Execute(std::string_view sql, const DbParams& params = {});
  // Runs a query; every result row, in the order the query gives them.
  std::vector<DbRow> Query(std::string_view sql, const DbParams& params = {});
  // The first result row, or none.
  std::optional<DbRow> QueryFirst(std::string_view sql, const DbParams& params = {});
  // The first cell of the first row, or null when there is no row.
  DbValue Scalar(std::string_view sql, const DbParams& params = {});
  // The rowid given by the last insert on this connection.
  int64_t LastInsertId() const;

  // Runs fn inside one transaction: all its writes are stored or, when it throws, none.
  template <typename F>
  auto Transaction(F fn) -> decltype(fn()) {
    Begin();
    try {
      if constexpr (std::is_void_v<decltype(fn())>) {
        fn();
        Commit();
      } else {
        auto result = fn();
        Commit();
        return result;
      }
    } catch (...) {
      Rollback();
      throw;
    }
  }

  bool TableExists(std::string_view table);
  // The table's columns in table order (empty when there is no such table).
  std::vector<DbColumnInfo> Columns(std::string_view table);
  std::vector<std::string> IndexNames(std::string_view table);
  // The file's own version counter (PRAGMA user_version); written inside the caller's transaction.
  int64_t UserVersion();
  void SetUserVersion(int64_t version);
  std::string JournalMode();
  // SQLite's quick integrity check: "" when the file is sound, else what it found.
  std::string QuickCheck();

  // The write-ahead log is copied back into the file when the database is idle rather than in
  // the middle of a commit, so a large write does not pay for the copy. True when the log has
  // grown enough to be worth copying; Checkpoint() copies what no reader needs.
  bool WantsCheckpoint() const;
  void Checkpoint();

  // Quotes an identifier of the calling code (a table or column name) for SQL text.
  static std::string QuoteName(std::string_view name);
  // Whether two table or column names are the same to SQLite: ASCII letters compare without
  // regard to case ("IsReaded" is "isReaded").
  static bool SameName(std::string_view a, std::string_view b);

private:
  void Begin();
  void Commit();
  void Rollback();

  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
