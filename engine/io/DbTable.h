#pragma once
// The layout of one table as the code declares it, and the statements that follow from it.
// The first column is the key: "integer primary key autoincrement not null", so ids grow with
// insertion and are never handed out again. Every other column accepts null.
//
// Ensure() creates the table when the file lacks it, and adds to an existing table each declared
// column it lacks (files written by older versions), comparing names without regard to case as
// SQLite does ("IsReaded" is "isReaded"); columns the file has beyond the declared ones stay
// untouched. Rows are read and written by column name, never by position.
// All calls run inside a database job (worker thread).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/DbSession.h"

namespace engine {

struct DbColumn {
  std::string name;
  std::string declaredType;  // "integer", "bigint", "varchar", ...
};

class DbTable {
public:
  // key: the id column's name; columns: the others, in table order.
  DbTable(std::string name, std::string key, std::vector<DbColumn> columns);

  const std::string& Name() const { return m_Name; }
  const std::string& Key() const { return m_Key; }
  const std::vector<DbColumn>& Columns() const { return m_Columns; }

  // Creates the table or adds its missing columns; returns how many columns were added.
  int Ensure(DbSession& session) const;
  // Creates an index over the named columns when missing (name: the index's own name).
  void EnsureIndex(DbSession& session, std::string_view indexName, const std::vector<std::string>& columns) const;

  // Inserts one row: values of Columns() in order (the key is given by the table). Returns the id.
  int64_t Insert(DbSession& session, const DbParams& values) const;
  // Updates every declared column of the row with the given id.
  int Update(DbSession& session, int64_t id, const DbParams& values) const;

  // "SELECT <key>, <columns> FROM <table> " — a caller appends its WHERE/ORDER text (constants).
  const std::string& SelectSql() const { return m_Select; }
  // The declared column list with the key first, quoted: what SelectSql() reads.
  const std::string& ColumnList() const { return m_ColumnList; }

private:
  std::string m_Name;
  std::string m_Key;
  std::vector<DbColumn> m_Columns;
  std::string m_ColumnList;
  std::string m_Select;
  std::string m_Insert;
  std::string m_Update;
};

}  // namespace engine
