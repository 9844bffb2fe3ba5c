#pragma once
// A picture as the backend describes it, in generation and search answers. Old player records
// hold these inside companions (the layout before pictures became plain URLs), so the record
// reads them whole; members an answer lacks keep their defaults (no id -1, seed "-1").
#include <cstdint>
#include <optional>
#include <string>

#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

class ImageDataResponse : public Response {
public:
  static inline const std::string SERVER_GENERATE = "SERVER_GENERATE";
  static inline const std::string SERVER_SEARCH = "SERVER_SEARCH";
  static inline const std::string SEAART_SEARCH = "SEAART_SEARCH";

  std::optional<std::string> idClient;  // not used
  int64_t id = -1;
  std::string seed = "-1";
  std::string imageUrl;
  std::optional<std::string> name;  // not used
  bool loaded = false;              // not used
  float similarityScore = 0;        // 0: the backend gave none, so the picture is moderated
  std::string source = SERVER_GENERATE;
  bool isNudeTrigger = false;
  bool isDuplicateTrigger = false;
  int64_t renderId = 0;

  // Every picture member but the render id (and the envelope).
  ImageDataResponse Copy() const {
    ImageDataResponse copy;
    copy.idClient = idClient;
    copy.id = id;
    copy.seed = seed;
    copy.imageUrl = imageUrl;
    copy.name = name;
    copy.loaded = loaded;
    copy.similarityScore = similarityScore;
    copy.source = source;
    copy.isNudeTrigger = isNudeTrigger;
    copy.isDuplicateTrigger = isDuplicateTrigger;
    return copy;
  }

  static const engine::JsonTable<ImageDataResponse>& JsonTable() {
    using R = ImageDataResponse;
    static const auto table = engine::JsonTable<R>()
                                  .Include(Response::JsonTable())
                                  .Field("idClient", &R::idClient)
                                  .Field("id", &R::id)
                                  .Field("seed", &R::seed)
                                  .Field("imageUrl", &R::imageUrl)
                                  .Field("name", &R::name)
                                  .Field("loaded", &R::loaded)
                                  .Field("similarityScore", &R::similarityScore)
                                  .Field("source", &R::source)
                                  .Field("isNudeTrigger", &R::isNudeTrigger)
                                  .Field("isDuplicateTrigger", &R::isDuplicateTrigger)
                                  .Field("renderId", &R::renderId);
    return table;
  }
};

}  // namespace ZEV
