#pragma once
// The style-list answer of the offline server mode, kept as the answer's JSON text.
#include <memory>
#include <string>

#include "core/BaseConfig.h"
#include "core/JsonDotNetModule.h"
#include "engine/io/Json.h"

namespace ZEV {

class ListStyleConfig : public BaseConfig {
public:
  std::string jsonStyleResponse;

  // A freshly decoded answer (the backend client's style record); null when the text does not
  // decode.
  template <typename StyleResponse>
  std::shared_ptr<StyleResponse> GetStyleResponse() const {
    JsonDotNetModule json;
    return json.FromJson<StyleResponse>(jsonStyleResponse, "jsonStyleResponse");
  }

  static const engine::JsonTable<ListStyleConfig>& JsonTable() {
    static const auto table =
        engine::JsonTable<ListStyleConfig>().Field("jsonStyleResponse", &ListStyleConfig::jsonStyleResponse);
    return table;
  }
};

}  // namespace ZEV
