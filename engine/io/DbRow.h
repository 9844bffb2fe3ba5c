#pragma once
// One result row, its cells addressed by column name (without regard to case, as SQLite compares
// names). Rows of one query share their name list.
// A name the row lacks reads as null, so a reader written for a newer table can read an old one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/DbValue.h"

namespace engine {

class DbRow {
public:
  using Names = std::vector<std::string>;

  DbRow() : m_Names(std::make_shared<const Names>()) {}
  DbRow(std::shared_ptr<const Names> names, std::vector<DbValue> values)
      : m_Names(std::move(names)), m_Values(std::move(values)) {}

  // The cell of the named column (exact, case-sensitive), or null when the row has none.
  const DbValue& Get(std::string_view column) const;
  bool Has(std::string_view column) const { return IndexOf(column) >= 0; }
  const Names& ColumnNames() const { return *m_Names; }
  const std::vector<DbValue>& Values() const { return m_Values; }
  size_t Size() const { return m_Values.size(); }

private:
  int IndexOf(std::string_view column) const;

  std::shared_ptr<const Names> m_Names;
  std::vector<DbValue> m_Values;
};

}  // namespace engine
