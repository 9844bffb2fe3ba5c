/*
 * Decodes the wallet as the envelope plus a list of entries; data is a plain vector, so an empty
 * wallet and a missing list look alike.
 */
#pragma once
// The wallet: one entry per currency.
#include <vector>

#include "backend/Response.h"
#include "backend/UserBalanceDataResponse.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct UserBalanceResponse : Response {
  std::vector<UserBalanceDataResponse> data;

  static const engine::JsonTable<UserBalanceResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<UserBalanceResponse>().Include(Response::JsonTable()).Field("data", &UserBalanceResponse::data);
    return table;
  }
};

}  // namespace ZEV
