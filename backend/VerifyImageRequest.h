#pragma once
// The body of a moderation request: the picture's URL.
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

struct VerifyImageRequest {
  std::string image;

  static const engine::JsonTable<VerifyImageRequest>& JsonTable() {
    static const auto table = engine::JsonTable<VerifyImageRequest>().Field("image", &VerifyImageRequest::image);
    return table;
  }
};

}  // namespace ZEV
