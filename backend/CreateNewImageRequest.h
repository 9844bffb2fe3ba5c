#pragma once
// The body of a picture generation.
#include <cstdint>
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct CreateNewImageRequest {
  std::string prompt;
  std::string style;
  int32_t size = 1;
  std::string safetyChecker = "no";  // "yes" asks the generator for its safety checker
  std::string seed;                  // "" for a new companion; her avatar's seed otherwise
  float ecpm = 0;
  bool isRegenerate = false;

  static const engine::JsonTable<CreateNewImageRequest>& JsonTable() {
    using R = CreateNewImageRequest;
    static const auto table = engine::JsonTable<R>()
                                  .Field("prompt", &R::prompt)
                                  .Field("style", &R::style)
                                  .Field("size", &R::size)
                                  .Field("safetyChecker", &R::safetyChecker)
                                  .Field("seed", &R::seed)
                                  .Field("ecpm", &R::ecpm)
                                  .Field("isRegenerate", &R::isRegenerate);
    return table;
  }
};

}  // namespace ZEV
