#pragma once
// The body of a random-persona request.
#include <cstdint>

#include "data/RandomPersonaType.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct RandomPersonaRequest {
  RandomPersonaType randomType = RandomPersonaType::NewGenerate;
  int32_t personaKey = -1;
  int32_t countTime = 0;  // the player's counter for this kind of request

  static const engine::JsonTable<RandomPersonaRequest>& JsonTable() {
    static const auto table = engine::JsonTable<RandomPersonaRequest>()
                                  .Field("randomType", &RandomPersonaRequest::randomType)
                                  .AsEnumName()
                                  .Field("personaKey", &RandomPersonaRequest::personaKey)
                                  .Field("countTime", &RandomPersonaRequest::countTime);
    return table;
  }
};

}  // namespace ZEV
