/*
 * Adds a list of shared persona records to the common answer fields.
 */
#pragma once
// Every persona the backend offers.
#include <memory>
#include <vector>

#include "backend/Response.h"
#include "data/PersonalityGF.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct ListPersonaResponse : Response {
  // Not optional, so it starts empty rather than absent; whoever copies a pointer keeps that
  // persona alive after the answer is gone.
  std::vector<std::shared_ptr<PersonalityGF>> data;

  static const engine::JsonTable<ListPersonaResponse>& JsonTable() {
    static const auto table = engine::JsonTable<ListPersonaResponse>()
                                  .Include(Response::JsonTable())
                                  .Field("data", &ListPersonaResponse::data);
    return table;
  }
};

}  // namespace ZEV
