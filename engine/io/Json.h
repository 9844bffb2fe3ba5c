#pragma once
// Records to JSON text and back, in one fixed form: keys in declaration order, no indentation,
// nulls written, enums as numbers unless a member asks for names, dictionary keys as text,
// dates in ISO 8601; when reading, unknown keys are ignored and missing keys keep the values the
// record's constructor gave. Nothing here throws: a text that does not parse comes back as an
// error value, a value of the wrong type keeps the default and logs one warning.
//
//   std::string text = engine::Json::ToJson(record);            // record: a JsonTable record
//   auto r = engine::Json::FromJson<StoryGF>(text);             // r.value, or r.error
//   auto p = engine::Json::FromJson<std::shared_ptr<StoryGF>>("null");  // r.value holds nullptr
//   engine::Json::FromNode(tree, record);                       // fills an existing record
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonTable.h"

namespace engine {

template <typename T>
struct JsonResult {
  std::optional<T> value;  // set when the text parsed
  std::string error;       // why not (position only, never the text)
  int warnings = 0;        // values of the wrong type that kept their defaults
  bool Ok() const { return value.has_value(); }
};

class Json {
public:
  // Compact text; invalid UTF-8 in strings is replaced rather than failing the whole write.
  static std::string Dump(const JsonNode& node);
  // nullopt on a syntax error (error gets "syntax error at byte N").
  static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);

  template <typename T>
  static JsonNode ToNode(T& value) {
    JsonNode out;
    JsonValue<T>::Write(value, out, JsonOptions{});
    return out;
  }
  template <typename T>
  static std::string ToJson(T& value) {
    return Dump(ToNode(value));
  }
  // For a const value: properties that store on read act on a copy.
  template <typename T>
  static std::string ToJson(const T& value) {
    T copy = value;
    return ToJson(copy);
  }

  // Reads node into value in place; returns the number of warnings. subject names the record in
  // the warnings.
  template <typename T>
  static int FromNode(const JsonNode& node, T& value, std::string_view subject = {}) {
    JsonReader reader{std::string(subject)};
    JsonValue<T>::Read(node, value, reader, JsonPath{});
    return reader.Warnings();
  }

  template <typename T>
  static JsonResult<T> FromJson(std::string_view text, std::string_view subject = {}) {
    JsonResult<T> result;
    auto node = Parse(text, &result.error);
    if (!node) return result;
    T value{};
    result.warnings = FromNode(*node, value, subject);
    result.value = std::move(value);
    return result;
  }
};

}  // namespace engine
