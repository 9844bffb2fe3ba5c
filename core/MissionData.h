#pragma once
// A daily mission's progress. No flow of the game makes or reads one.
#include <cstdint>
#include <string>

namespace ZEV {

class MissionData {
public:
  explicit MissionData(std::string keyName) : KeyName(std::move(keyName)) {}

  std::string KeyName;
  int32_t Value = 0;
  bool IsClaimed = false;
  bool IsDone = false;
};

}  // namespace ZEV
