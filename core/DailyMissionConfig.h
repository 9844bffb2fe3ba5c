#pragma once
// One daily mission as a designer sets it (the services configuration lists them). No flow of
// the game reads it. Outside the game's namespace, as the configuration assets it was made with.
#include <cstdint>
#include <string>

#include "engine/io/JsonTable.h"

class DailyMissionConfig {
public:
  std::string KeyName;
  int32_t ConditionValue = 0;
  bool IsCanSkip = false;
  int32_t RewardEarn = 0;
  int32_t SkipCost = 0;

  static const engine::JsonTable<DailyMissionConfig>& JsonTable() {
    static const auto table = engine::JsonTable<DailyMissionConfig>()
                                  .Field("KeyName", &DailyMissionConfig::KeyName)
                                  .Field("ConditionValue", &DailyMissionConfig::ConditionValue)
                                  .Field("IsCanSkip", &DailyMissionConfig::IsCanSkip)
                                  .Field("RewardEarn", &DailyMissionConfig::RewardEarn)
                                  .Field("SkipCost", &DailyMissionConfig::SkipCost);
    return table;
  }
};
