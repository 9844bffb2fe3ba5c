#pragma once
// The answer of a picture generation and of the backend's picture search.
#include <optional>

#include "backend/ImagesResponse.h"
#include "backend/Response.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct GenerateImageResponse : Response {
  std::optional<ImagesResponse> data;

  GenerateImageResponse Copy() const {
    GenerateImageResponse copy;
    if (data) copy.data = data->Copy();
    return copy;
  }

  static const engine::JsonTable<GenerateImageResponse>& JsonTable() {
    static const auto table = engine::JsonTable<GenerateImageResponse>()
                                  .Include(Response::JsonTable())
                                  .Field("data", &GenerateImageResponse::data);
    return table;
  }
};

}  // namespace ZEV
