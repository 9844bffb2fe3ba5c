/*
 * Decodes the verdict as the envelope plus an optional object; empty data means that no verdict
 * came, which is not the same as isNsfw being false.
 */
#pragma once
// The answer of the moderation endpoint.
#include <optional>

#include "backend/Response.h"
#include "backend/VerifyImageData.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct VerifyImageResponse : Response {
  std::optional<VerifyImageData> data;

  static const engine::JsonTable<VerifyImageResponse>& JsonTable() {
    static const auto table = engine::JsonTable<VerifyImageResponse>()
                                  .Include(Response::JsonTable())
                                  .Field("data", &VerifyImageResponse::data);
    return table;
  }
};

}  // namespace ZEV
