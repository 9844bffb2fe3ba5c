#pragma once
// One A/B test as the services configuration lists it (the fields the hub's set-up reads).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonTable.h"

namespace ZEV {

class ABTestConfig {
public:
  std::string KeyName;
  bool IsActive = false;
  bool IsOnlyNewInstall = false;
  bool IsOverride = false;
  std::vector<std::string> ListEventsAB;
  std::vector<int32_t> ListRandomRatio;
  int32_t DefaultValue = 0;
  bool IsForceValue = false;
  int32_t ForceValue = 0;
  std::string platform;

  // True when either platform text is blank, else the two compared ignoring case.
  bool IsPlatform(const std::string& other) const;

  static const engine::JsonTable<ABTestConfig>& JsonTable();
};

}  // namespace ZEV
