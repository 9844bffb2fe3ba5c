#pragma once
// Configuration lists from a spreadsheet's comma-separated export. Reading never throws: a table
// that cannot be read is an error with its row and column, and nothing is written. Downloads
// exist only in the development editor, so the running game reports them as errors. All static.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
  // A yes/no cell: "false", "0" and "no" (trimmed, any case) and blank cells are false.
  static bool CellIsTrue(const std::string& cell);
  // How many positions differ between two lists of element texts, the extra ones included.
  static int CalculateChange(const std::vector<std::string>& original, const std::vector<std::string>& updated);

  // The command line import: reads file, builds the target's asset and writes it atomically under
  // assetDir; prints "{asset} Change Count: {n}". Returns the exit code (0 on success) and leaves
  // the asset untouched on any error, which goes to stderr with its row and column.
  static int ImportSheet(const std::filesystem::path& file, const std::string& target, const std::filesystem::path& assetDir);
  // The targets ImportSheet knows.
  static std::vector<std::string> Targets();
};

}  // namespace ZEV
