/*
 * Splits a persona's joined tag text into a list on first use and maps the persona to JSON. The
 * icon texture and the split list stay out of the JSON table.
 */
#include "data/PersonalityGF.h"

namespace ZEV {

const std::vector<std::string>& PersonalityGF::listTag() {
  // The flag, not the list's size, marks the work as done, so an empty result is remembered too. A
  // tag changed after the first call is not split again.
  if (m_IsListTagMade) return m_ListTag;
  m_IsListTagMade = true;
  m_ListTag.clear();
  if (tag.empty()) return m_ListTag;
  static constexpr std::string_view SEPARATOR = ", ";
  size_t start = 0;
  // "a, b, " gives "a", "b" and "", the last from the substr after the loop; "a,b" has no space
  // and stays whole.
  for (size_t pos = tag.find(SEPARATOR); pos != std::string::npos; pos = tag.find(SEPARATOR, start)) {
    m_ListTag.push_back(tag.substr(start, pos - start));
    start = pos + SEPARATOR.size();
  }
  m_ListTag.push_back(tag.substr(start));
  return m_ListTag;
}

const engine::JsonTable<PersonalityGF>& PersonalityGF::JsonTable() {
  static const auto table = engine::JsonTable<PersonalityGF>()
                                .Field("key", &PersonalityGF::key)
                                .Field("name", &PersonalityGF::name)
                                .Field("tag", &PersonalityGF::tag)
                                .Field("star", &PersonalityGF::star)
                                .Field("description", &PersonalityGF::description)
                                .Field("maxRecentChat", &PersonalityGF::maxRecentChat)
                                .Field("isLock", &PersonalityGF::isLock)
                                .Field("isShow", &PersonalityGF::isShow)
                                .Field("viewOrder", &PersonalityGF::viewOrder)
                                .Field("imageUrl", &PersonalityGF::imageUrl);
  return table;
}

}  // namespace ZEV
