#pragma once
// One configured reminder: its text (empty for a random one), its delay in timeType units and
// whether it repeats with that delay as interval.
#include <string>

#include "engine/io/JsonTable.h"
#include "services/NotificationTimeType.h"

namespace ZEV {

class NotificationInfo {
public:
  std::string message;
  float time = 0;
  NotificationTimeType timeType = NotificationTimeType::Second;
  bool isRepeat = false;

  static const engine::JsonTable<NotificationInfo>& JsonTable() {
    static const auto table = engine::JsonTable<NotificationInfo>()
                                  .Field("message", &NotificationInfo::message)
                                  .Field("time", &NotificationInfo::time)
                                  .Field("timeType", &NotificationInfo::timeType)
                                  .Field("isRepeat", &NotificationInfo::isRepeat);
    return table;
  }
};

}  // namespace ZEV
