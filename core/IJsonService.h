#pragma once
// The JSON service: records to text and back in the one stored form (engine/io/Json.h). Objects
// are shared records (std::shared_ptr), as the stores and registries hold them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace ZEV {

class IJsonService {
public:
  virtual ~IJsonService() = default;

  template <typename T>
  std::string ToJson(T& obj) {
    return Write(engine::Json::ToNode(obj));
  }
  template <typename T>
  std::string ToJson(const T& obj) {
    T copy = obj;
    return ToJson(copy);
  }

  // The object read from json: null for an empty text or "null"; a text that does not parse is
  // reported in error (and as the result's state), never thrown.
  template <typename T>
  engine::JsonResult<std::shared_ptr<T>> Decode(std::string_view json, std::string_view subject = {}) {
    engine::JsonResult<std::shared_ptr<T>> result;
    if (json.empty()) {
      result.value = std::shared_ptr<T>();
      return result;
    }
    auto node = Read(json, &result.error);
    if (!node) return result;
    std::shared_ptr<T> value;
    result.warnings = engine::Json::FromNode(*node, value, subject);
    result.value = std::move(value);
    return result;
  }

  // As Decode, with a text that does not parse logged (position only) and given as null.
  template <typename T>
  std::shared_ptr<T> FromJson(std::string_view json, std::string_view subject = {}) {
    auto result = Decode<T>(json, subject);
    if (!result.Ok()) {
      engine::Log::Error("JSON could not be read: " + result.error);
      return nullptr;
    }
    return *result.value;
  }

protected:
  virtual std::string Write(const engine::JsonNode& node) = 0;
  virtual std::optional<engine::JsonNode> Read(std::string_view text, std::string* error) = 0;
};

}  // namespace ZEV
