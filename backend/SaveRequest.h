#pragma once
// The body that saves a kept picture to a companion. The prompt is the keyword of the run's last
// outside art search, whatever the picture's source; null when the run made none.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct SaveRequest {
  int64_t imageId = -1;
  std::string seed;
  std::string imageUrl;
  std::optional<std::string> prompt;

  static const engine::JsonTable<SaveRequest>& JsonTable() {
    using R = SaveRequest;
    static const auto table = engine::JsonTable<R>()
                                  .Field("imageId", &R::imageId)
                                  .Field("seed", &R::seed)
                                  .Field("imageUrl", &R::imageUrl)
                                  .Field("prompt", &R::prompt);
    return table;
  }
};

}  // namespace ZEV
