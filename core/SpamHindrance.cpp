/*
 * Serves canned replies: a load replaces listMsgs as a whole, and RandomMsg draws one index from
 * whatever the list holds at that moment.
 */
#include "core/SpamHindrance.h"

#include "core/RandomHelper.h"
#include "engine/kernel/Log.h"

namespace ZEV {

std::string SpamHindrance::RandomMsg() const {
  if (listMsgs.empty()) {
    engine::Log::Warning("SpamHindrance: no reply lines in this set");
    return "";
  }
  // The line count is the upper bound handed to Range, so the index is valid only while Range
  // leaves that bound out.
  return listMsgs[static_cast<size_t>(RandomHelper::Range(0, static_cast<int>(listMsgs.size())))];
}

void SpamHindrance::LoadFromGoogleDoc() {
  // The rows may arrive after this set is gone, so the callback holds a weak handle and drops them
  // in that case.
  engine::Weak<SpamHindrance> self(this);
  GoogleSheetUtility::DownLoadCsvEditor(
      urlMsgs, true,
      [self](const GoogleSheetUtility::Rows& rows) {
        if (SpamHindrance* set = self.Get()) set->LoadFromRows(rows);
      },
      [](const std::string&) {});
}

void SpamHindrance::LoadFromRows(const GoogleSheetUtility::Rows& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const auto& row : rows) lines.push_back(row.empty() ? std::string() : row.front());
  listMsgs = std::move(lines);
}

}  // namespace ZEV
