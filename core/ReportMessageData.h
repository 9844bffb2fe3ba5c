#pragma once
// One reason a player can give for reporting a companion message, and the companion's canned
// answer to it ("respone" is the stored key's spelling).
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace ZEV {

class ReportMessageData {
public:
  std::string reason;
  int32_t id = 0;
  std::string respone;

  static const engine::JsonTable<ReportMessageData>& JsonTable() {
    static const auto table = engine::JsonTable<ReportMessageData>()
                                  .Field("reason", &ReportMessageData::reason)
                                  .Field("id", &ReportMessageData::id)
                                  .Field("respone", &ReportMessageData::respone);
    return table;
  }
};

}  // namespace ZEV
