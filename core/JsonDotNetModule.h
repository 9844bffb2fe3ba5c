#pragma once
// The bound JSON service: compact text, declared names, nulls written, enums as numbers unless a
// member asks for names, ISO 8601 dates; unknown keys ignored, missing keys at their defaults.
#include <optional>
#include <string>
#include <string_view>

#include "core/IJsonService.h"

namespace ZEV {

class JsonDotNetModule : public IJsonService {
public:
  // The dynamic tree of json; nullopt when it does not parse.
  std::optional<engine::JsonNode> ToJObject(std::string_view json) { return engine::Json::Parse(json); }

protected:
  std::string Write(const engine::JsonNode& node) override { return engine::Json::Dump(node); }
  std::optional<engine::JsonNode> Read(std::string_view text, std::string* error) override {
    return engine::Json::Parse(text, error);
  }
};

}  // namespace ZEV
