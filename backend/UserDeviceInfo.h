#pragma once
// The device as the support data describes it.
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct UserDeviceInfo {
  std::string deviceModel;
  std::string os;

  // Filled from the machine the game runs on.
  UserDeviceInfo();
  static const engine::JsonTable<UserDeviceInfo>& JsonTable();
};

}  // namespace ZEV
