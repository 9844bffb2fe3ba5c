/*
 * Serialises two texts and a size through one shared table that is built on first use; a caller
 * that leaves size alone sends 1.
 */
#pragma once
// The body of the backend's picture search.
#include <cstdint>
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct SearchImageRequest {
  std::string style;
  std::string prompt;
  int32_t size = 1;

  static const engine::JsonTable<SearchImageRequest>& JsonTable() {
    using R = SearchImageRequest;
    static const auto table =
        engine::JsonTable<R>().Field("style", &R::style).Field("prompt", &R::prompt).Field("size", &R::size);
    return table;
  }
};

}  // namespace ZEV
