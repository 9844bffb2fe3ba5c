#pragma once
// Configuration lists from a spreadsheet's comma-separated export. Reading never throws: a table
// that cannot be read is an error with its row and column, and nothing is written. Downloads
// exist only in the development editor, so the running game reports them as errors. All static.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/JsonTable.h"
#include "engine/kernel/Log.h"

namespace ZEV {

class GoogleSheetUtility {
public:
  using Rows = std::vector<std::vector<std::string>>;
  struct CsvResult {
    Rows rows;
    std::string error;  // empty when the table was read
    size_t row = 0, column = 0;  // where reading stopped, from 1
    bool ok() const { return error.empty(); }
  };
  // Quoted cells, doubled quotes inside them, line breaks inside quotes, CRLF and a leading BOM.
  static CsvResult ReadCsv(const std::string& text);

  // The running game has no editor: logs why and passes the same text to onError.
  static void DownLoadCsvEditor(const std::string& url, bool skipFirstLine, const std::function<void(Rows)>& onComplete,
                                const std::function<void(const std::string&)>& onError);
  static constexpr const char* EDITOR_ONLY = "DownLoadCsvEditor must be used inside the editor";

  // A header cell as a member name to match: the first "(...)" and every space removed, trimmed,
  // lower-cased ("Min Level (days)" -> "minlevel").
  static std::string NormaliseHeader(const std::string& cell);
  static std::string LowerText(std::string text);
  // A yes/no cell: "false", "0" and "no" (trimmed, any case) and blank cells are false.
  static bool CellIsTrue(const std::string& cell);
  // How many positions differ between two lists of element texts, the extra ones included.
  static int CalculateChange(const std::vector<std::string>& original, const std::vector<std::string>& updated);

  // One cell into a member of that kind: numbers parse whole (blank is 0), yes/no cells as
  // CellIsTrue, text as it stands; other kinds are left alone. False when a number does not parse.
  static bool SetFieldValue(engine::JsonFieldKind kind, const std::string& cell, void* field);

  // Rows of a table into a list of E, whose member table names the columns: the first row is the
  // header (each cell normalised and matched to a member name in any case; unmatched columns are
  // ignored), every further row one element, left out when all its matched cells are blank.
  // On success target becomes the new list, onLoadComplete(true) runs and "{assetName} Change
  // Count: {n}" is logged; on a bad cell, error says where and target is untouched. The caller's
  // rows are never changed.
  template <typename E>
  static bool ParseCSVToScriptableObject(const Rows& csvData, std::vector<E>& target,
                                         const std::function<void(bool)>& onLoadComplete, const std::string& assetName,
                                         std::string* error = nullptr);

  // The command line import: reads file, builds the target's asset and writes it atomically under
  // assetDir; prints "{asset} Change Count: {n}". Returns the exit code (0 on success) and leaves
  // the asset untouched on any error, which goes to stderr with its row and column.
  static int ImportSheet(const std::filesystem::path& file, const std::string& target, const std::filesystem::path& assetDir);
  // The targets ImportSheet knows.
  static std::vector<std::string> Targets();
};

template <typename E>
bool GoogleSheetUtility::ParseCSVToScriptableObject(const Rows& csvData, std::vector<E>& target,
                                                    const std::function<void(bool)>& onLoadComplete,
                                                    const std::string& assetName, std::string* error) {
  if (csvData.empty()) return false;
  const auto& members = E::JsonTable().Members();
  std::vector<const engine::JsonMember<E>*> columns;
  for (const auto& cell : csvData.front()) {
    const std::string header = NormaliseHeader(cell);
    const engine::JsonMember<E>* found = nullptr;
    for (const auto& m : members)
      if (m.address && m.kind != engine::JsonFieldKind::Other && LowerText(m.name) == header) {
        found = &m;
        break;
      }
    columns.push_back(found);
  }
  std::vector<E> fresh;
  for (size_t r = 1; r < csvData.size(); ++r) {
    E element{};
    bool any = false;
    for (size_t k = 0; k < columns.size(); ++k) {
      if (!columns[k]) continue;
      const std::string cell = k < csvData[r].size() ? csvData[r][k] : std::string();
      if (cell.find_first_not_of(" \t\r\n") != std::string::npos) any = true;
      if (!SetFieldValue(columns[k]->kind, cell, columns[k]->address(element))) {
        if (error) *error = "row " + std::to_string(r + 1) + ", column " + std::to_string(k + 1) + ": not a number";
        return false;
      }
    }
    if (any) fresh.push_back(std::move(element));
  }
  auto texts = [](std::vector<E>& list) {
    std::vector<std::string> out;
    for (auto& e : list) out.push_back(engine::Json::ToJson(e));
    return out;
  };
  if (onLoadComplete) onLoadComplete(true);
  engine::Log::Info(assetName + " Change Count: " + std::to_string(CalculateChange(texts(target), texts(fresh))));
  target = std::move(fresh);
  return true;
}

}  // namespace ZEV
