#pragma once
// One set of canned companion replies for the chat screen's spam reply
// (assets/config/spam_hindrance.json; the game configuration keeps a list and the run state picks
// one). The lines come from a spreadsheet in the editor; the running game only reads them.
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "devtools/GoogleSheetUtility.h"
#include "engine/io/Json.h"

namespace ZEV {

class SpamHindrance : public BaseConfig {
public:
  std::string urlMsgs;  // the sheet the lines are imported from (editor value)
  std::vector<std::string> listMsgs;

  // A uniformly random line; "" with a warning when the set holds none.
  std::string RandomMsg() const;
  // The editor import of the sheet at urlMsgs (its first line skipped) into listMsgs. The running
  // game has no editor: the importer logs its error and the set stays as it is.
  void LoadFromGoogleDoc();
  // listMsgs = the first cell of every row, in order (a row without cells gives "").
  void LoadFromRows(const GoogleSheetUtility::Rows& rows);
  // Marks the asset changed and saves it (editor only).
  void RefactorDataAfterLoad() { SetDirtyAndSave(); }

  static const engine::JsonTable<SpamHindrance>& JsonTable() {
    static const auto table = engine::JsonTable<SpamHindrance>()
                                  .Field("urlMsgs", &SpamHindrance::urlMsgs)
                                  .Field("listMsgs", &SpamHindrance::listMsgs);
    return table;
  }
};

}  // namespace ZEV
