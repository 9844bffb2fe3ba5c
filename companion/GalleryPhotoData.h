#pragma once
// One cell of the gallery list: a spacer, an owned slot (with a picture or empty), or the next
// slot for sale (with its price entry, or none when no further slot is configured).
#include <optional>
#include <string>

#include "data/EconomyIAPConfig.h"

namespace ZEV {

struct GalleryPhotoData {
  bool isFakeLine = false;
  bool isUnlocked = false;
  std::string url;                       // empty: no picture
  std::optional<EconomyIAPConfig> cost;  // the next slot's price entry
  bool isNextSlot = false;               // the trailing row, priced or not

  bool operator==(const GalleryPhotoData&) const = default;
};

}  // namespace ZEV
