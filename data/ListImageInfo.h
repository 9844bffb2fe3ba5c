#pragma once
// The pictures the picture pipeline hands its callers, in the order their source delivered them.
// An entry may be null: a picture that could not be delivered keeps its place as a hole, and
// callers skip holes.
#include <memory>
#include <utility>
#include <vector>

#include "data/ImageInfo.h"

namespace ZEV {

class ListImageInfo {
public:
  std::vector<std::shared_ptr<ImageInfo>> data;

  ListImageInfo() = default;
  // Holds the given list.
  explicit ListImageInfo(std::vector<std::shared_ptr<ImageInfo>> list) : data(std::move(list)) {}
  // A new list copied from any sequence of records.
  template <typename It>
  ListImageInfo(It first, It last) : data(first, last) {}

  // The entries that are not holes.
  size_t CountPictures() const {
    size_t count = 0;
    for (const auto& info : data) count += info ? 1 : 0;
    return count;
  }
};

}  // namespace ZEV
