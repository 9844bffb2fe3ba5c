/*
 * Finds a cell by a linear scan of the column names, the first match winning, and answers an
 * unknown name with a shared static null.
 */
#include "engine/io/DbRow.h"

#include "engine/io/DbSession.h"

namespace engine {

namespace {
const DbValue s_Null;
}

int DbRow::IndexOf(std::string_view column) const {
  for (size_t i = 0; i < m_Names->size() && i < m_Values.size(); ++i)
    if (DbSession::SameName((*m_Names)[i], column)) return static_cast<int>(i);
  return -1;
}

const DbValue& DbRow::Get(std::string_view column) const {
  const int i = IndexOf(column);
  return i < 0 ? s_Null : m_Values[static_cast<size_t>(i)];
}

}  // namespace engine
