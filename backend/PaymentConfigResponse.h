#pragma once
// The backend's price configuration (its gallery prices under "gallaryCost").
#include <optional>

#include "backend/Response.h"
#include "data/EconomyConfig.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct PaymentConfigResponse : Response {
  std::optional<EconomyConfig> data;

  // Present, with non-empty slot and gallery price lists (each entry priced) and an energy
  // cool-down and maximum above 0: only then may it replace the configuration in use.
  bool IsUsable() const;

  static const engine::JsonTable<PaymentConfigResponse>& JsonTable() {
    static const auto table =
        engine::JsonTable<PaymentConfigResponse>().Include(Response::JsonTable()).Field("data", &PaymentConfigResponse::data);
    return table;
  }
};

}  // namespace ZEV
