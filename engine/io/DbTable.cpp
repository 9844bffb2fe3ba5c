/*
 * Builds a table's SELECT, INSERT and UPDATE text once, in the constructor, so repeated calls pass
 * identical SQL and hit the session's statement cache. Row values travel as bound parameters,
 * while names are quoted into the text and declared types go in as they are. Ensure has to come
 * before reads and writes, because the built statements name every declared column.
 */
#include "engine/io/DbTable.h"

#include <algorithm>

namespace engine {

namespace {
std::string Q(std::string_view name) { return DbSession::QuoteName(name); }
}  // namespace

DbTable::DbTable(std::string name, std::string key, std::vector<DbColumn> columns)
    : m_Name(std::move(name)), m_Key(std::move(key)), m_Columns(std::move(columns)) {
  m_ColumnList = Q(m_Key);
  std::string names, marks, sets;
  // Columns a and b give names "a", "b", marks ?, ? and sets "a" = ?, "b" = ?, so values must come
  // in declaration order.
  for (const DbColumn& c : m_Columns) {
    m_ColumnList += ", " + Q(c.name);
    names += (names.empty() ? "" : ", ") + Q(c.name);
    marks += marks.empty() ? "?" : ", ?";
    sets += (sets.empty() ? "" : ", ") + Q(c.name) + " = ?";
  }
  m_Select = "SELECT " + m_ColumnList + " FROM " + Q(m_Name) + " ";
  m_Insert = "INSERT INTO " + Q(m_Name) + " (" + names + ") VALUES (" + marks + ")";
  m_Update = "UPDATE " + Q(m_Name) + " SET " + sets + " WHERE " + Q(m_Key) + " = ?";
}

int DbTable::Ensure(DbSession& session) const {
  const std::vector<DbColumnInfo> existing = session.Columns(m_Name);
  // No columns means no such table; creating it adds none to an existing one, hence 0.
  if (existing.empty()) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + Q(m_Name) + " (" + Q(m_Key) +
                      " integer primary key autoincrement not null";
    for (const DbColumn& c : m_Columns) sql += ", " + Q(c.name) + " " + c.declaredType;
    sql += ")";
    session.Execute(sql);
    return 0;
  }
  int added = 0;
  for (const DbColumn& c : m_Columns) {
    const bool present = std::any_of(existing.begin(), existing.end(), [&](const DbColumnInfo& e) {
      return DbSession::SameName(e.name, c.name);
    });
    if (present) continue;
    session.Execute("ALTER TABLE " + Q(m_Name) + " ADD COLUMN " + Q(c.name) + " " + c.declaredType);
    ++added;
  }
  return added;
}

void DbTable::EnsureIndex(DbSession& session, std::string_view indexName,
                          const std::vector<std::string>& columns) const {
  std::string list;
  for (const std::string& c : columns) list += (list.empty() ? "" : ", ") + Q(c);
  session.Execute("CREATE INDEX IF NOT EXISTS " + Q(indexName) + " ON " + Q(m_Name) + " (" + list + ")");
}

int64_t DbTable::Insert(DbSession& session, const DbParams& values) const {
  // Checked first because SQLite reads an unbound ? as null, so a short list would silently store
  // nulls.
  if (values.size() != m_Columns.size()) throw DbError("insert into " + m_Name + ": wrong number of values");
  session.Execute(m_Insert, values);
  return session.LastInsertId();
}

int DbTable::Update(DbSession& session, int64_t id, const DbParams& values) const {
  if (values.size() != m_Columns.size()) throw DbError("update of " + m_Name + ": wrong number of values");
  DbParams params = values;
  // The id goes last, since its ? stands in the WHERE clause after all the SET ones.
  params.emplace_back(id);
  return session.Execute(m_Update, params);
}

}  // namespace engine
