/*
 * Decodes the refill answer by chaining the envelope's table with one extra field, data, which can
 * be empty, so a reader has to test it before use.
 */
#pragma once
// The answer with the energy-refill terms.
#include <optional>

#include "backend/RefillRequiresData.h"
#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct RefillRequiresResponse : Response {
  std::optional<RefillRequiresData> data;

  static const engine::JsonTable<RefillRequiresResponse>& JsonTable() {
    static const auto table = engine::JsonTable<RefillRequiresResponse>()
                                  .Include(Response::JsonTable())
                                  .Field("data", &RefillRequiresResponse::data);
    return table;
  }
};

}  // namespace ZEV
