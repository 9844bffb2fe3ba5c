#pragma once
// One captured log line of the support log. Written as JSON with the keys "condition",
// "stackTrace", "type" (the engine's log type as a number) and "dateTime" (MM/dd/yyyy HH:mm:ss).
#include <string>

#include "engine/io/JsonTable.h"
#include "engine/kernel/Log.h"

namespace ZEV {

struct Logs {
  std::string condition;
  std::string stackTrace;
  engine::LogType type = engine::LogType::Log;
  std::string dateTime;

  static const engine::JsonTable<Logs>& JsonTable() {
    static const auto table = engine::JsonTable<Logs>()
                                  .Field("condition", &Logs::condition)
                                  .Field("stackTrace", &Logs::stackTrace)
                                  .Field("type", &Logs::type)
                                  .Field("dateTime", &Logs::dateTime);
    return table;
  }
};

}  // namespace ZEV
