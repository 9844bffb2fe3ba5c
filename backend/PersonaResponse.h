/*
 * Reads a persona answer: the base Response fields plus "data" as a shared PersonalityGF.
 */
#pragma once
// One persona drawn by the backend.
#include <memory>

#include "backend/Response.h"
#include "data/PersonalityGF.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct PersonaResponse : Response {
  std::shared_ptr<PersonalityGF> data;

  static const engine::JsonTable<PersonaResponse>& JsonTable() {
    // Built on the first call and reused by later ones.
    static const auto table =
        engine::JsonTable<PersonaResponse>().Include(Response::JsonTable()).Field("data", &PersonaResponse::data);
    return table;
  }
};

}  // namespace ZEV
