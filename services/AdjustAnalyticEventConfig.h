#pragma once
// The analytics event table: per game event, its attribution token on each platform, whether it
// also goes to the analytics SDK, and whether its attribution event carries revenue. The listed
// names also give the milestone lists (the numbers inside "rev_inter_10", "rev_all_ad_5_cent"...).
// Loaded from assets/config; every query builds its result anew from the table.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseConfig.h"
#include "engine/io/JsonTable.h"
#include "services/RevAdType.h"
#include "services/RevMilestone.h"

namespace ZEV {

class AdjustAnalyticEventConfig : public BaseConfig {
public:
  class PlatformParam {
  public:
    std::string adjustEventId;
    bool isPushEventFirebase = false;
    bool isAdjustRev = false;
    static const engine::JsonTable<PlatformParam>& JsonTable();
  };
  class Param {
  public:
    std::string gameEvent;
    PlatformParam android;
    PlatformParam iOS;
    static const engine::JsonTable<Param>& JsonTable();
  };

  std::string adjustEventConfigUrl;
  std::vector<Param> listData;

  // Replaces listData with the table in the file, only when it holds at least one usable row
  // (a row with a game event name). Returns whether the table was replaced.
  bool LoadFromFile(const std::filesystem::path& path);
  // Replaces listData from rows of cells (the first row is the header), by the column headers;
  // only a non-empty result replaces the table. Returns whether it did.
  bool LoadFromRows(const std::vector<std::vector<std::string>>& rows);

  static std::string GetValue(int index, const std::vector<std::string>& listValue);
  static bool TryGetValueEvent(std::string_view origin, std::string_view first, std::string_view end, int& result);

  // The running platform's half of a row (the Android half on Android, the iOS half elsewhere).
  static const PlatformParam& PlatformHalf(const Param& row, bool isAndroid);
  static bool IsAndroid(const std::string& platform);

  std::map<std::string, std::string> GetDictEvent(bool isAndroid) const;
  std::vector<int> GetListValueEvent(std::string_view prefix, std::string_view end) const;
  std::vector<int> GetListPlayLevel() const { return GetListValueEvent("play_level_", ""); }
  std::vector<int> GetListPlayLevelFirstTime() const { return GetListValueEvent("play_level_first_time_", ""); }
  // Milestones of 0 or less are left out: a view count or revenue can never be a multiple of them.
  std::map<RevAdType, std::vector<int>> GetListMilestone() const;
  std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

  static const engine::JsonTable<AdjustAnalyticEventConfig>& JsonTable();
};

}  // namespace ZEV
