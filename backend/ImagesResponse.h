#pragma once
// The pictures of a generation or search answer with the prompts the generator used; the prompts
// are copied into each picture record (ImageInfo::AddPromptInfo).
#include <optional>
#include <string>
#include <vector>

#include "data/ImageDataResponse.h"
#include "engine/io/JsonTable.h"

namespace ZEV {

struct ImagesResponse {
  std::optional<std::vector<ImageDataResponse>> images;  // none: the answer carried no list
  std::string model;                                     // not used
  std::string originPrompt;
  std::string requestPrompt;
  std::string negativePrompt;

  // A new list with a copy of every picture, and the model name.
  ImagesResponse Copy() const {
    ImagesResponse copy;
    if (images) {
      copy.images.emplace();
      for (const auto& image : *images) copy.images->push_back(image.Copy());
    }
    copy.model = model;
    return copy;
  }

  static const engine::JsonTable<ImagesResponse>& JsonTable() {
    using R = ImagesResponse;
    static const auto table = engine::JsonTable<R>()
                                  .Field("images", &R::images)
                                  .Field("model", &R::model)
                                  .Field("originPrompt", &R::originPrompt)
                                  .Field("requestPrompt", &R::requestPrompt)
                                  .Field("negativePrompt", &R::negativePrompt);
    return table;
  }
};

}  // namespace ZEV
