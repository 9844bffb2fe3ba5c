#pragma once
// A picture as the backend describes it. Old player records hold these inside companions (the
// layout before pictures became plain URLs), so the record must read them whole.
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace ZEV {

class ImageDataResponse {
public:
  int64_t id = 0;
  std::string imageUrl;
  std::string seed;
  float similarityScore = 0;
  bool isNudeTrigger = false;
  bool isDuplicateTrigger = false;
  int64_t renderId = 0;

  static const engine::JsonTable<ImageDataResponse>& JsonTable() {
    static const auto table = engine::JsonTable<ImageDataResponse>()
                                  .Field("id", &ImageDataResponse::id)
                                  .Field("imageUrl", &ImageDataResponse::imageUrl)
                                  .Field("seed", &ImageDataResponse::seed)
                                  .Field("similarityScore", &ImageDataResponse::similarityScore)
                                  .Field("isNudeTrigger", &ImageDataResponse::isNudeTrigger)
                                  .Field("isDuplicateTrigger", &ImageDataResponse::isDuplicateTrigger)
                                  .Field("renderId", &ImageDataResponse::renderId);
    return table;
  }
};

}  // namespace ZEV
