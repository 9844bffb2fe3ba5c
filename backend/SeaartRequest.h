/*
 * Serialises one search query whose defaults ask for the first page of twenty hot community works,
 * so a caller may set the keyword alone.
 */
#pragma once
// The body of the outside art search's artwork list.
#include <cstdint>
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct SeaartRequest {
  static constexpr int64_t TIME_TO = 1924880400000;  // 2030-12-30 17:00 UTC, in milliseconds

  int32_t page = 1;
  int32_t page_size = 20;
  std::string order_by = "hot";  // "hot" or "recommend"
  std::string type = "community";
  std::string keyword;
  // Needs 64 bits: the default of 1924880400000 is far above 2147483647, the largest int32_t, so
  // narrowing this field would corrupt the time sent.
  int64_t time_to = TIME_TO;

  static const engine::JsonTable<SeaartRequest>& JsonTable() {
    using R = SeaartRequest;
    static const auto table = engine::JsonTable<R>()
                                  .Field("page", &R::page)
                                  .Field("page_size", &R::page_size)
                                  .Field("order_by", &R::order_by)
                                  .Field("type", &R::type)
                                  .Field("keyword", &R::keyword)
                                  .Field("time_to", &R::time_to);
    return table;
  }
};

}  // namespace ZEV
