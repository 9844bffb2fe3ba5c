/*
 * Fills the record from uname on construction: the machine name becomes the model, and system name
 * and release are joined by a space; if the call fails, fixed texts are used.
 */
#include "backend/UserDeviceInfo.h"

#include <sys/utsname.h>

namespace ZEV {

UserDeviceInfo::UserDeviceInfo() {
  utsname name{};
  if (uname(&name) == 0) {
    deviceModel = name.machine;
    os = std::string(name.sysname) + " " + name.release;
  } else {
    deviceModel = "unknown";
    os = "Linux";
  }
}

const engine::JsonTable<UserDeviceInfo>& UserDeviceInfo::JsonTable() {
  static const auto table = engine::JsonTable<UserDeviceInfo>()
                                .Field("deviceModel", &UserDeviceInfo::deviceModel)
                                .Field("os", &UserDeviceInfo::os);
  return table;
}

}  // namespace ZEV
