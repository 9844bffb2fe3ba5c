#pragma once
// The body that buys one more gallery slot of the current companion.
#include <cstdint>

#include "data/PlayerSecret.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct UnlockGalleryRequest {
  int32_t galleryNumber = 0;
  PlayerSecret::CurrencyType currencyCode = PlayerSecret::CurrencyType::gold;

  static const engine::JsonTable<UnlockGalleryRequest>& JsonTable() {
    static const auto table = engine::JsonTable<UnlockGalleryRequest>()
                                  .Field("galleryNumber", &UnlockGalleryRequest::galleryNumber)
                                  .Field("currencyCode", &UnlockGalleryRequest::currencyCode)
                                  .AsEnumName();
    return table;
  }
};

}  // namespace ZEV
