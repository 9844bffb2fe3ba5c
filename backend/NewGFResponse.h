/*
 * Reads a companion answer: the base Response fields plus "data" as a shared GirlFriend.
 */
#pragma once
// The companion the backend created.
#include <memory>

#include "backend/Response.h"
#include "data/GirlFriend.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct NewGFResponse : Response {
  std::shared_ptr<GirlFriend> data;

  static const engine::JsonTable<NewGFResponse>& JsonTable() {
    // Built on the first call and reused by later ones.
    static const auto table =
        engine::JsonTable<NewGFResponse>().Include(Response::JsonTable()).Field("data", &NewGFResponse::data);
    return table;
  }
};

}  // namespace ZEV
