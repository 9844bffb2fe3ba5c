/*
 * Fills the event table from a JSON file or from rows of cells, then answers queries over it. Both
 * loaders build into a local table and move it into the members at the end, so a load that returns
 * false leaves the previous data in place. The queries scan listData on each call: one maps names
 * to tokens for a platform, the others pull integers out of event names through GetListValueEvent
 * and TryGetValueEvent, and the milestone lists are made from those integers.
 */
#include "services/AdjustAnalyticEventConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"
#include "services/FloatText.h"

namespace ZEV {

namespace {

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

// The match is exact and case-sensitive, and the header cells are not trimmed first; -1 means the
// column is absent, which GetValue turns into an empty cell.
int FindHeader(const std::vector<std::string>& header, std::string_view name) {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

const engine::JsonTable<AdjustAnalyticEventConfig::PlatformParam>& AdjustAnalyticEventConfig::PlatformParam::JsonTable() {
  // Built once on the first call and shared afterwards, so the returned reference stays valid.
  static const auto table = engine::JsonTable<PlatformParam>()
                                .Field("adjustEventId", &PlatformParam::adjustEventId)
                                .Field("isPushEventFirebase", &PlatformParam::isPushEventFirebase)
                                .Field("isAdjustRev", &PlatformParam::isAdjustRev);
  return table;
}

const engine::JsonTable<AdjustAnalyticEventConfig::Param>& AdjustAnalyticEventConfig::Param::JsonTable() {
  static const auto table = engine::JsonTable<Param>()
                                .Field("gameEvent", &Param::gameEvent)
                                .Field("android", &Param::android)
                                .Field("iOS", &Param::iOS);
  return table;
}

const engine::JsonTable<AdjustAnalyticEventConfig>& AdjustAnalyticEventConfig::JsonTable() {
  static const auto table = engine::JsonTable<AdjustAnalyticEventConfig>()
                                .Field("adjustEventConfigUrl", &AdjustAnalyticEventConfig::adjustEventConfigUrl)
                                .Field("listData", &AdjustAnalyticEventConfig::listData);
  return table;
}

bool AdjustAnalyticEventConfig::LoadFromFile(const std::filesystem::path& path) {
  auto text = engine::Files::ReadAll(path);
  if (!text) {
    engine::Log::Warning("analytic event table: cannot read " + path.filename().string());
    return false;
  }
  auto node = engine::Json::Parse(*text);
  if (!node) {
    engine::Log::Warning("analytic event table: not JSON: " + path.filename().string());
    return false;
  }
  AdjustAnalyticEventConfig loaded;
  engine::Json::FromNode(*node, loaded, "AdjustAnalyticEventConfig");
  // Rows with a blank name go before the emptiness check, so a file holding nothing but such rows
  // counts as having no rows.
  std::erase_if(loaded.listData, [](const Param& p) { return Trim(p.gameEvent).empty(); });
  if (loaded.listData.empty()) {
    engine::Log::Warning("analytic event table: no rows; the table is kept");
    return false;
  }
  adjustEventConfigUrl = std::move(loaded.adjustEventConfigUrl);
  listData = std::move(loaded.listData);
  return true;
}

bool AdjustAnalyticEventConfig::LoadFromRows(const std::vector<std::vector<std::string>>& rows) {
  // A header alone carries no data, so at least two rows are needed.
  if (rows.size() < 2) return false;
  const auto& header = rows[0];
  const int adjustAndroid = FindHeader(header, "Adjust Android");
  const int adjustIos = FindHeader(header, "Adjust iOS");
  const int firebaseAndroid = FindHeader(header, "Firebase Android");
  const int firebaseIos = FindHeader(header, "Firebase iOS");
  const int revAndroid = FindHeader(header, "Adjust in app revenue Android");
  const int revIos = FindHeader(header, "Adjust in app revenue iOS");
  std::vector<Param> table;
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row.empty()) continue;
    Param p;
    p.gameEvent = Trim(row[0]);
    if (p.gameEvent.empty()) continue;
    // A missing column or a short row reads as an empty cell, giving an empty token and false
    // flags; only the exact text TRUE gives true.
    p.android = {GetValue(adjustAndroid, row), GetValue(firebaseAndroid, row) == "TRUE", GetValue(revAndroid, row) == "TRUE"};
    p.iOS = {GetValue(adjustIos, row), GetValue(firebaseIos, row) == "TRUE", GetValue(revIos, row) == "TRUE"};
    table.push_back(std::move(p));
  }
  if (table.empty()) return false;
  // adjustEventConfigUrl is left alone here, since it is not read from the rows.
  listData = std::move(table);
  return true;
}

std::string AdjustAnalyticEventConfig::GetValue(int index, const std::vector<std::string>& listValue) {
  if (index < 0 || index >= static_cast<int>(listValue.size())) return "";
  return Trim(listValue[static_cast<size_t>(index)]);
}

bool AdjustAnalyticEventConfig::TryGetValueEvent(std::string_view origin, std::string_view first, std::string_view end,
                                                 int& result) {
  result = 0;
  std::string_view number;
  const size_t start = origin.find(first);
  if (start != std::string_view::npos) {
    // In "rev_all_ad_5_cent" with first "rev_all_ad_" and end "_cent", from is 11 and stop is 12,
    // so number is "5". An empty end takes everything up to the end of the name; an end that is
    // not found leaves number empty, and the call returns false.
    const size_t from = start + first.size();
    const size_t stop = end.empty() ? origin.size() : origin.find(end, from);
    if (stop != std::string_view::npos) number = origin.substr(from, stop - from);
  }
  const std::string text = Trim(number);
  if (text.empty()) return false;
  const char* b = text.data();
  if (*b == '+') ++b;  // an explicit sign is accepted, as the platform's integer parse does
  auto [p, ec] = std::from_chars(b, text.data() + text.size(), result);
  // The whole text must be a number that fits an int. from_chars has already stored 5 for "5x", so
  // result is put back to 0 before returning false.
  if (ec != std::errc() || p != text.data() + text.size()) {
    result = 0;
    return false;
  }
  return true;
}

bool AdjustAnalyticEventConfig::IsAndroid(const std::string& platform) {
  std::string lower = platform;
  // The unsigned char parameter keeps tolower within its allowed range for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "android";
}

const AdjustAnalyticEventConfig::PlatformParam& AdjustAnalyticEventConfig::PlatformHalf(const Param& row, bool isAndroid) {
  return isAndroid ? row.android : row.iOS;
}

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent(bool isAndroid) const {
  std::map<std::string, std::string> dict;
  for (const auto& row : listData) {
    const auto& token = PlatformHalf(row, isAndroid).adjustEventId;
    // A later row with the same event name overwrites the token of an earlier one.
    if (!row.gameEvent.empty() && !token.empty()) dict[row.gameEvent] = token;
  }
  return dict;
}

std::vector<int> AdjustAnalyticEventConfig::GetListValueEvent(std::string_view prefix, std::string_view end) const {
  std::vector<int> values;
  for (const auto& row : listData) {
    // The prefix may stand anywhere in the name; names whose remainder is not an integer are
    // dropped by the parse.
    if (row.gameEvent.find(prefix) == std::string::npos) continue;
    int n = 0;
    if (TryGetValueEvent(row.gameEvent, prefix, end, n)) values.push_back(n);
  }
  return values;
}

std::map<RevAdType, std::vector<int>> AdjustAnalyticEventConfig::GetListMilestone() const {
  static constexpr std::pair<RevAdType, const char*> FAMILIES[] = {{RevAdType::INTER, "rev_inter_"},
                                                                   {RevAdType::BANNER, "rev_banner_"},
                                                                   {RevAdType::REWARD, "rev_reward_"},
                                                                   {RevAdType::INTER_N_REWARD, "rev_inter_n_reward_"}};
  std::map<RevAdType, std::vector<int>> dict;
  // The prefixes overlap without mixing the lists: "rev_inter_n_reward_10" contains "rev_inter_",
  // but the remainder "n_reward_10" is no integer, so INTER does not take it.
  for (const auto& [type, prefix] : FAMILIES) {
    auto list = GetListValueEvent(prefix, "");
    std::erase_if(list, [](int m) { return m <= 0; });
    std::string line = std::string(*engine::EnumName(type)) + ":";
    for (size_t i = 0; i < list.size(); ++i) line += (i ? "," : "") + std::to_string(list[i]);
    engine::Log::Warning(line);
    // A type without milestones still gets an entry, with an empty list.
    dict[type] = std::move(list);
  }
  return dict;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
  std::vector<RevMilestone> list;
  for (int cents : GetListValueEvent("rev_all_ad_", "_cent")) {
    if (cents <= 0) continue;
    // The division is done in float, so 5 cents give a step of 0.05 rather than 0.
    RevMilestone m("rev_all_ad_" + std::to_string(cents) + "_cent", static_cast<float>(cents) / 100.0f);
    engine::Log::Warning(m.eventName + ":" + FloatText(m.step));
    list.push_back(std::move(m));
  }
  return list;
}

}  // namespace ZEV
