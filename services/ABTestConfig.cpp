/*
 * Reads dates, version numbers and handler names out of an A/B test's key and variant names.
 * ParseDecimal does the number work: TryDate hands it the tail of the key, GetVersion and
 * SetDefaultRatioAndAB the tail of a variant. Default handler names and the ABTestDate record
 * build on Date(), where a missing date has become 0. Except for SetDefaultRatioAndAB, which
 * rewrites the two lists, the operations leave the config unchanged.
 */
#include "services/ABTestConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/kernel/Log.h"
#include "services/ABTestDate.h"
#include "services/ABTestRandom.h"

namespace ZEV {

std::optional<int32_t> ABTestConfig::ParseDecimal(std::string_view text) {
  // from_chars accepts a minus sign but no plus, so a leading "+" is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The parse must end exactly at the end of the text: "12a" stops at the "a" and gives none, as
  // does a number too large for int32_t.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<std::string> ABTestConfig::ReportedSegment(std::string_view variantName) {
  // Each pass cuts through the next "_": "AB_20230712_v83" becomes "20230712_v83", then "v83". A
  // lone "v" is not empty, so it yields an empty string rather than none.
  for (int skip = 0; skip < 2; ++skip) {
    const size_t at = variantName.find('_');
    if (at == std::string_view::npos) return std::nullopt;
    variantName.remove_prefix(at + 1);
  }
  variantName = variantName.substr(0, variantName.find('_'));
  if (variantName.empty()) return std::nullopt;
  return std::string(variantName.substr(1));
}

std::optional<int32_t> ABTestConfig::TryDate() const {
  const size_t at = KeyName.rfind('_');
  if (at == std::string::npos) return std::nullopt;
  return ParseDecimal(std::string_view(KeyName).substr(at + 1));
}

int32_t ABTestConfig::GetVersion(int32_t abValue) const {
  if (abValue < 0 || static_cast<size_t>(abValue) >= ListEventsAB.size()) {
    engine::Log::Error("AB variant index out of the list: " + KeyName + " " + std::to_string(abValue));
    return 0;
  }
  const std::string& name = ListEventsAB[static_cast<size_t>(abValue)];
  const size_t at = name.rfind('v');
  std::optional<int32_t> version;
  if (at != std::string::npos) version = ParseDecimal(std::string_view(name).substr(at + 1));
  // The 0 returned here can also be a real version number, so a caller cannot tell the two apart.
  if (!version) {
    engine::Log::Error("AB variant has no version number: " + name);
    return 0;
  }
  return *version;
}

ABTestDate ABTestConfig::GetAbTestDate(int32_t abValue) const {
  ABTestDate record;
  // The record gets this object's address and no share in its ownership, so the config must stay
  // alive while the record is in use.
  record.config = this;
  record.date = Date();
  record.version = GetVersion(abValue);
  return record;
}

namespace {
bool IsBlank(const std::string& s) {
  // An empty string counts as blank, as all_of holds for no elements. The unsigned char parameter
  // keeps isspace defined for bytes above 127.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

std::string ABTestConfig::GetUpdateAbTestAction() const {
  // Key "AB_20230717" gives "UpdateAb20230717" unless a custom name is set.
  return IsBlank(customUpdateAction) ? UPDATE_PREFIX + std::to_string(Date()) : customUpdateAction;
}

std::string ABTestConfig::GetResultAbTestAction() const {
  return IsBlank(customResultAction) ? RESULT_PREFIX + std::to_string(Date()) : customResultAction;
}

std::string ABTestConfig::GetAbTestAction(std::string_view prefix) const {
  return prefix == UPDATE_PREFIX ? GetUpdateAbTestAction() : GetResultAbTestAction();
}

bool ABTestConfig::IsPlatform(const std::string& other) const {
  if (IsBlank(other) || IsBlank(platform)) return true;
  // The sizes are compared first because this form of std::equal reads as many characters of
  // platform as other has.
  return other.size() == platform.size() &&
         std::equal(other.begin(), other.end(), platform.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool ABTestConfig::CheckSemiOverride() const {
  ABTestRandom random;
  return CheckSemiOverride(random);
}

bool ABTestConfig::CheckSemiOverride(ABTestRandom& random) const {
  // Without this test a draw of exactly 0 would pass at 0 percent. The negated form also turns NaN
  // away.
  if (!(percentOverride > 0)) return false;
  return random.Range(0.0f, 100.0f) <= percentOverride;
}

std::optional<std::string> ABTestConfig::GetLastAbName() const {
  if (ListEventsAB.empty()) return std::nullopt;
  return ListEventsAB.back();
}

void ABTestConfig::SetDefaultRatioAndAB() {
  ListRandomRatio.assign(ListEventsAB.size(), 1);
  if (ListEventsAB.empty()) return;
  const std::string& first = ListEventsAB.front();
  const size_t at = first.rfind("_v");
  std::optional<int32_t> n;
  if (at != std::string::npos) n = ParseDecimal(std::string_view(first).substr(at + 2));
  if (!n) {
    engine::Log::Error("AB first variant has no number after \"_v\"; names kept: " + KeyName);
    return;
  }
  // Names are rebuilt from KeyName, not from the first variant's text: key "AB_20230717" with
  // first variant "AB_20230717_v3" is followed by "AB_20230717_v4" and "AB_20230717_v5".
  for (size_t k = 1; k < ListEventsAB.size(); ++k)
    ListEventsAB[k] = KeyName + "_v" + std::to_string(*n + static_cast<int32_t>(k));
}

const engine::JsonTable<ABTestConfig>& ABTestConfig::JsonTable() {
  static const auto table = engine::JsonTable<ABTestConfig>()
                                .Field("KeyName", &ABTestConfig::KeyName)
                                .Field("IsActive", &ABTestConfig::IsActive)
                                .Field("IsOnlyNewInstall", &ABTestConfig::IsOnlyNewInstall)
                                .Field("IsOverride", &ABTestConfig::IsOverride)
                                .Field("ListEventsAB", &ABTestConfig::ListEventsAB)
                                .Field("ListRandomRatio", &ABTestConfig::ListRandomRatio)
                                .Field("DefaultValue", &ABTestConfig::DefaultValue)
                                .Field("IsForceValue", &ABTestConfig::IsForceValue)
                                .Field("ForceValue", &ABTestConfig::ForceValue)
                                .Field("platform", &ABTestConfig::platform)
                                .Field("customResultAction", &ABTestConfig::customResultAction)
                                .Field("customUpdateAction", &ABTestConfig::customUpdateAction)
                                .Field("isSemiOverride", &ABTestConfig::isSemiOverride)
                                .Field("percentOverride", &ABTestConfig::percentOverride);
  return table;
}

}  // namespace ZEV
