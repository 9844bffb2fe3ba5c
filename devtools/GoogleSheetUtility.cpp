/*
 * Turns a CSV file into one of the program's JSON assets. ImportSheet picks a target by name,
 * parses the text with ReadCsv, loads the stored asset and passes both to the target's build
 * function; the asset file is replaced only after all these steps succeed. A further target needs
 * a build function and an entry in TARGETS. The public cell helpers, which normalise headers and
 * convert text to typed fields, are not called by ImportSheet itself.
 */
#include "devtools/GoogleSheetUtility.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>

#include "core/CheatCode.h"
#include "core/SpamHindrance.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"
#include <nlohmann/json.hpp>

namespace ZEV {

namespace {

std::string Trim(const std::string& text) {
  const size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

std::string Lower(std::string text) {
  // The character goes through unsigned char because tolower() is undefined for negative values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// One import target: it builds the new asset from the rows and the stored asset (as stored, or
// empty when there is none) and gives the element texts before and after for the change count.
// False, with why, when the rows give no asset. index is the N of a target "name/N".
struct Target {
  const char* name;
  bool indexed;  // named "name/N"
  const char* asset;
  bool isList;  // the asset is a JSON list, else an object
  int indent;   // as the shipped file is written, so a diff shows only what changed
  bool (*build)(const GoogleSheetUtility::Rows& rows, size_t index, nlohmann::json& asset, std::vector<std::string>& before,
                std::vector<std::string>& after, std::string& error);
};

// The name list: the first cell of every row after the header, blank ones left out, sorted.
bool BuildNames(const GoogleSheetUtility::Rows& rows, size_t /*index*/, nlohmann::json& asset, std::vector<std::string>& before,
                std::vector<std::string>& after, std::string& /*error*/) {
  if (asset.contains("names") && asset["names"].is_array())
    for (const auto& n : asset["names"])
      if (n.is_string()) before.push_back(n.get<std::string>());
  for (size_t i = 1; i < rows.size(); ++i)
    if (!rows[i].empty() && !Trim(rows[i][0]).empty()) after.push_back(Trim(rows[i][0]));
  // The change count compares by position, so an insertion also counts the names it shifts: from
  // {b, c} to {a, b, c} it is 3.
  std::sort(after.begin(), after.end());
  asset["names"] = after;
  // Added only when absent, so a stored address survives the import.
  if (!asset.contains("docUrl")) asset["docUrl"] = "";
  return true;
}

std::vector<std::string> EventRows(AdjustAnalyticEventConfig& table) {
  std::vector<std::string> texts;
  for (auto& row : table.listData) texts.push_back(engine::Json::ToJson(row));
  return texts;
}

// The analytic event table: the first column names the event, the columns headed exactly
// "Adjust Android", "Firebase iOS"... fill its halves; the sheet's address stays.
bool BuildAnalyticEvents(const GoogleSheetUtility::Rows& rows, size_t /*index*/, nlohmann::json& asset, std::vector<std::string>& before,
                         std::vector<std::string>& after, std::string& error) {
  AdjustAnalyticEventConfig table;
  // The asset passes through text because the engine's reader takes its own node type. With no
  // stored file the asset is an empty object.
  if (auto node = engine::Json::Parse(asset.dump())) engine::Json::FromNode(*node, table, "AdjustAnalyticEventConfig");
  // Must be taken before LoadFromRows changes the table, or the count would compare the new rows
  // with themselves.
  before = EventRows(table);
  if (!table.LoadFromRows(rows)) {
    error = "no row names an event (the first column after the header)";
    return false;
  }
  after = EventRows(table);
  // Exceptions are switched off, so a failed parse gives a discarded value, which the is_object()
  // test then refuses.
  asset = nlohmann::json::parse(engine::Json::ToJson(table), nullptr, false);
  return asset.is_object();
}

// Spam-reply set N (from 0, as the run state picks it): its lines are the first cell of every row
// after the header, in order; the set's sheet address stays. N must name a configured set.
bool BuildSpamSet(const GoogleSheetUtility::Rows& rows, size_t index, nlohmann::json& asset,
                  std::vector<std::string>& before, std::vector<std::string>& after, std::string& error) {
  std::vector<std::shared_ptr<SpamHindrance>> sets;
  if (auto node = engine::Json::Parse(asset.dump())) engine::Json::FromNode(*node, sets, "SpamHindrance");
  // Sets count from 0: with 3 configured, 2 is the last one accepted. A null entry is refused in
  // the same way.
  if (index >= sets.size() || !sets[index]) {
    error = "there is no spam-reply set " + std::to_string(index) + " (" + std::to_string(sets.size()) + " configured)";
    return false;
  }
  SpamHindrance& set = *sets[index];
  before = set.listMsgs;
  // Skipping the header needs at least one row; ImportSheet guarantees it by refusing an empty
  // table first.
  set.LoadFromRows(GoogleSheetUtility::Rows(rows.begin() + 1, rows.end()));
  after = set.listMsgs;
  // The whole list is written back, so the other sets travel along with the changed one.
  asset = nlohmann::json::parse(engine::Json::ToJson(sets), nullptr, false);
  return asset.is_array();
}

const Target TARGETS[] = {
    {"names", false, "names.json", false, 2, BuildNames},
    {"analytic_events", false, "analytic_events.json", false, 1, BuildAnalyticEvents},
    {"spam", true, "spam_hindrance.json", true, 2, BuildSpamSet},
};

// The target a name chooses ("names", "spam/2"...), with its N; null for none.
const Target* FindTarget(const std::string& name, size_t& index) {
  index = 0;
  for (const Target& t : TARGETS) {
    const std::string base = t.name;
    if (!t.indexed) {
      if (name == base) return &t;
      continue;
    }
    // rfind() with position 0 can match only at the front, which makes this a prefix test.
    if (name.rfind(base + "/", 0) != 0) continue;
    const std::string digits = name.substr(base.size() + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The digits must be used up entirely: "spam/2" gives 2, while "spam/", "spam/2x" and
    // "spam/-1" are refused.
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) return &t;
  }
  return nullptr;
}

}  // namespace

// A single pass over the bytes. quoted means the position is inside quotes; wasQuoted stays set
// until the cell ends, so text after a closing quote can be noticed. Each error clears the rows,
// so the caller gets a full table or a place and a reason, never a partial table.
GoogleSheetUtility::CsvResult GoogleSheetUtility::ReadCsv(const std::string& text) {
  CsvResult out;
  // Skips a UTF-8 byte order mark, which would otherwise stick to the first header cell.
  size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  std::vector<std::string> row;
  std::string cell;
  size_t line = 1, column = 1;
  bool quoted = false, wasQuoted = false;
  size_t quoteLine = 0, quoteColumn = 0;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
    wasQuoted = false;
  };
  auto endRow = [&] {
    endCell();
    out.rows.push_back(std::move(row));
    row.clear();
  };
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        // A doubled quote inside quotes stands for one: "a""b" reads as a"b.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cell += c;
        // A line break inside quotes belongs to the cell but still counts, so error positions give
        // lines of the text, not table rows.
        if (c == '\n') ++line;
      }
      continue;
    }
    if (c == '"') {
      // A quote may open a cell only at its start; ab"c is refused.
      if (!cell.empty() || wasQuoted) {
        out.error = "a quote inside an unquoted cell";
        out.row = line;
        out.column = column;
        out.rows.clear();
        return out;
      }
      quoted = wasQuoted = true;
      quoteLine = line;
      quoteColumn = column;
    } else if (c == ',') {
      endCell();
      // Columns count cells, not characters.
      ++column;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // CRLF: the LF ends the row
    } else if (c == '\n') {
      // A blank line also gives a row, holding one empty cell.
      endRow();
      ++line;
      column = 1;
    } else if (wasQuoted) {
      // Commas and line ends were handled above, so "a",b passes and "a"b ends here.
      out.error = "text after a closing quote";
      out.row = line;
      out.column = column;
      out.rows.clear();
      return out;
    } else {
      cell += c;
    }
  }
  if (quoted) {
    // The place of the opening quote is reported, because the open cell has swallowed everything
    // up to the end of the text.
    out.error = "a quote that is never closed";
    out.row = quoteLine;
    out.column = quoteColumn;
    out.rows.clear();
    return out;
  }
  // Keeps a last line that has no line break, while a text ending in one gets no extra row.
  // wasQuoted lets a final "" count as a row.
  if (!cell.empty() || !row.empty() || wasQuoted) endRow();
  return out;
}

// Nothing is fetched and onComplete is not called; the caller hears the refusal through onError.
void GoogleSheetUtility::DownLoadCsvEditor(const std::string& /*url*/, bool /*skipFirstLine*/,
                                           const std::function<void(Rows)>& /*onComplete*/,
                                           const std::function<void(const std::string&)>& onError) {
  engine::Log::Error(EDITOR_ONLY);
  if (onError) onError(EDITOR_ONLY);
}

// Drops the first bracketed part and the spaces, then lowers the rest: "Player Id (int)" becomes
// "playerid". An opening bracket without a closing one stays.
std::string GoogleSheetUtility::NormaliseHeader(const std::string& cell) {
  std::string text = cell;
  const size_t open = text.find('(');
  if (open != std::string::npos) {
    const size_t close = text.find(')', open);
    if (close != std::string::npos) text.erase(open, close - open + 1);
  }
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return Lower(Trim(text));
}

std::string GoogleSheetUtility::LowerText(std::string text) { return Lower(std::move(text)); }

// field must point to an object of the type that kind names, as the casts are unchecked. A blank
// cell sets a number to 0 and succeeds; other text succeeds only if ParseNumber accepts it.
bool GoogleSheetUtility::SetFieldValue(engine::JsonFieldKind kind, const std::string& cell, void* field) {
  using K = engine::JsonFieldKind;
  const std::string text = Trim(cell);
  auto number = [&](auto* out) { return text.empty() ? (*out = 0, true) : CheatCode::ParseNumber(text, *out); };
  switch (kind) {
    case K::Bool: *static_cast<bool*>(field) = CellIsTrue(cell); return true;
    case K::Int32: return number(static_cast<int32_t*>(field));
    case K::Int64: return number(static_cast<int64_t*>(field));
    case K::Float: return number(static_cast<float*>(field));
    case K::Double: return number(static_cast<double*>(field));
    // Strings take the cell as it stands, outer blanks included, not the trimmed text.
    case K::String: *static_cast<std::string*>(field) = cell; return true;
    // Reported as success with the field untouched.
    case K::Other: return true;
  }
  return true;
}

bool GoogleSheetUtility::CellIsTrue(const std::string& cell) {
  const std::string text = Lower(Trim(cell));
  // All other text is true, so "2" and "off" are true while " No " is false.
  return !(text.empty() || text == "false" || text == "0" || text == "no");
}

int GoogleSheetUtility::CalculateChange(const std::vector<std::string>& original, const std::vector<std::string>& updated) {
  const size_t common = std::min(original.size(), updated.size());
  // The difference in length counts first: {a, b, c} against {a, x} gives 1 for the missing third
  // item and 1 for b against x, so 2.
  int changes = static_cast<int>(std::max(original.size(), updated.size()) - common);
  for (size_t i = 0; i < common; ++i)
    if (original[i] != updated[i]) ++changes;
  return changes;
}

std::vector<std::string> GoogleSheetUtility::Targets() {
  std::vector<std::string> names;
  for (const Target& t : TARGETS) names.push_back(std::string(t.name) + (t.indexed ? "/N" : ""));
  return names;
}

// Returns 0 on success, 2 for an unknown target and 1 for any other failure it reports. The target
// is checked before the file is read.
int GoogleSheetUtility::ImportSheet(const std::filesystem::path& file, const std::string& target,
                                    const std::filesystem::path& assetDir) {
  size_t index = 0;
  const Target* chosen = FindTarget(target, index);
  std::string known;
  for (const std::string& name : Targets()) known += (known.empty() ? "" : ", ") + name;
  if (!chosen) {
    std::fprintf(stderr, "sorrel: --into: unknown target %s (known: %s)\n", target.c_str(), known.c_str());
    return 2;
  }
  const auto text = engine::Files::ReadAll(file);
  if (!text) {
    std::fprintf(stderr, "sorrel: cannot read %s\n", file.string().c_str());
    return 1;
  }
  const CsvResult csv = ReadCsv(*text);
  if (!csv.ok()) {
    std::fprintf(stderr, "sorrel: %s: row %zu, column %zu: %s\n", file.string().c_str(), csv.row, csv.column,
                 csv.error.c_str());
    return 1;
  }
  if (csv.rows.empty()) {
    std::fprintf(stderr, "sorrel: %s: no header row\n", file.string().c_str());
    return 1;
  }
  const std::string assetName = chosen->asset;
  const std::filesystem::path path = assetDir / assetName;
  nlohmann::json asset = chosen->isList ? nlohmann::json::array() : nlohmann::json::object();
  if (engine::Files::Exists(path)) {
    const auto stored = engine::Files::ReadAll(path);
    // A file that exists but cannot be read becomes a discarded value and fails the type check
    // below. Starting from an empty asset instead would overwrite the stored content.
    asset = stored ? nlohmann::json::parse(*stored, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (chosen->isList ? !asset.is_array() : !asset.is_object()) {
      std::fprintf(stderr, "sorrel: %s cannot be read as a JSON %s; left untouched\n", path.string().c_str(),
                   chosen->isList ? "list" : "object");
      return 1;
    }
  }
  std::vector<std::string> before, after;
  std::string error;
  if (!chosen->build(csv.rows, index, asset, before, after, error)) {
    std::fprintf(stderr, "sorrel: %s: %s; %s left untouched\n", file.string().c_str(), error.c_str(), assetName.c_str());
    return 1;
  }
  // The first write of the run, reached only with a complete new asset; the indent comes from the
  // target to keep the file's layout.
  if (!engine::Files::WriteAtomic(path, asset.dump(chosen->indent) + "\n")) {
    std::fprintf(stderr, "sorrel: cannot write %s\n", path.string().c_str());
    return 1;
  }
  std::printf("%s Change Count: %d\n", assetName.c_str(), CalculateChange(before, after));
  return 0;
}

}  // namespace ZEV
