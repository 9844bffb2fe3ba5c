#pragma once
// How one C++ value becomes a JSON value and back. JsonValue<V> has
//   static void Write(V& value, JsonNode& out, JsonOptions options);
//   static void Read(const JsonNode& in, V& value, JsonReader& reader, const JsonPath& at);
// Built in: bool, integers, float (shortest text that reads back as the same float), double,
// std::string, enums (numbers, or names where asked), DateTime (ISO 8601), JsonNode (as is),
// std::vector, std::map (keys as text: integers in decimal, enums as names), std::optional and
// std::shared_ptr (null when empty), and records with a member table (JsonTable.h).
// Write takes a non-const value because record properties may compute and store on read, as the
// stored forms require. Read leaves the value untouched when the JSON has the wrong type.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/io/DateTime.h"
#include "engine/io/JsonEnum.h"
#include "engine/io/JsonReader.h"

namespace engine {

struct JsonOptions {
  bool enumAsName = false;  // enums (also inside lists and as values) written as their names
};

template <typename V, typename Enable = void>
struct JsonValue {
  static_assert(sizeof(V) == 0, "no JSON codec for this type: give it a static JsonTable() or specialise JsonValue");
};

namespace json_detail {
// The double whose shortest text is the float's shortest text, so 0.1f is written "0.1".
double FloatForText(float value);
template <typename I>
bool IntegerFrom(const JsonNode& in, I& out) {
  if (in.is_number_integer() && !in.is_number_unsigned()) {
    const int64_t v = in.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
      return false;
    out = static_cast<I>(v);
    return true;
  }
  if (in.is_number_unsigned()) {
    const uint64_t v = in.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (in.is_number_float()) {  // 3.0 reads as 3; 3.5 does not
    const double d = in.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    if (d < static_cast<double>(std::numeric_limits<I>::min()) || d >= std::ldexp(1.0, std::numeric_limits<I>::digits))
      return false;
    out = static_cast<I>(d);
    return true;
  }
  return false;
}
template <typename I>
bool IntegerFromText(std::string_view text, I& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace json_detail

template <>
struct JsonValue<bool> {
  static void Write(bool& v, JsonNode& out, JsonOptions) { out = v; }
  static void Read(const JsonNode& in, bool& v, JsonReader& r, const JsonPath& at) {
    if (in.is_boolean())
      v = in.get<bool>();
    else
      r.WrongType(at, "bool", in);
  }
};

template <typename I>
struct JsonValue<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static void Write(I& v, JsonNode& out, JsonOptions) { out = v; }
  static void Read(const JsonNode& in, I& v, JsonReader& r, const JsonPath& at) {
    if (!json_detail::IntegerFrom(in, v)) r.WrongType(at, std::is_same_v<I, int64_t> ? "int64" : "int", in);
  }
};

template <>
struct JsonValue<float> {
  static void Write(float& v, JsonNode& out, JsonOptions) {
    if (std::isfinite(v))
      out = json_detail::FloatForText(v);
    else
      out = nullptr;
  }
  static void Read(const JsonNode& in, float& v, JsonReader& r, const JsonPath& at) {
    if (!in.is_number()) return r.WrongType(at, "float", in);
    const double d = in.get<double>();
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return r.Warn(at, "number out of float range; the default is kept");
    v = static_cast<float>(d);
  }
};

template <>
struct JsonValue<double> {
  static void Write(double& v, JsonNode& out, JsonOptions) {
    if (std::isfinite(v))
      out = v;
    else
      out = nullptr;
  }
  static void Read(const JsonNode& in, double& v, JsonReader& r, const JsonPath& at) {
    if (in.is_number())
      v = in.get<double>();
    else
      r.WrongType(at, "double", in);
  }
};

// Text members hold no null: a null reads as empty text.
template <>
struct JsonValue<std::string> {
  static void Write(std::string& v, JsonNode& out, JsonOptions) { out = v; }
  static void Read(const JsonNode& in, std::string& v, JsonReader& r, const JsonPath& at) {
    if (in.is_string())
      v = in.get_ref<const JsonNode::string_t&>();
    else if (in.is_null())
      v.clear();
    else
      r.WrongType(at, "string", in);
  }
};

template <typename E>
struct JsonValue<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static void Write(E& v, JsonNode& out, JsonOptions o) {
    if (o.enumAsName)
      if (auto name = EnumName(v)) {
        out = std::string(*name);
        return;
      }
    out = static_cast<U>(v);
  }
  static void Read(const JsonNode& in, E& v, JsonReader& r, const JsonPath& at) {
    if (in.is_string()) {
      const auto& text = in.get_ref<const JsonNode::string_t&>();
      if (auto e = EnumFromName<E>(text)) {
        v = *e;
        return;
      }
      U n{};
      if (json_detail::IntegerFromText(text, n)) {
        v = static_cast<E>(n);
        return;
      }
      return r.Warn(at, "unknown enum name; the default is kept");
    }
    U n{};
    if (json_detail::IntegerFrom(in, n))
      v = static_cast<E>(n);
    else
      r.WrongType(at, "enum", in);
  }
};

template <>
struct JsonValue<DateTime> {
  static void Write(DateTime& v, JsonNode& out, JsonOptions) { out = v.ToIsoString(); }
  static void Read(const JsonNode& in, DateTime& v, JsonReader& r, const JsonPath& at) {
    if (!in.is_string()) return r.WrongType(at, "date", in);
    if (auto d = DateTime::ParseIso(in.get_ref<const JsonNode::string_t&>()))
      v = *d;
    else
      r.Warn(at, "not an ISO 8601 date; the default is kept");
  }
};

template <>
struct JsonValue<JsonNode> {
  static void Write(JsonNode& v, JsonNode& out, JsonOptions) { out = v; }
  static void Read(const JsonNode& in, JsonNode& v, JsonReader&, const JsonPath&) { v = in; }
};

// A list of null reads as an empty list (old records hold nulls where lists were never made).
template <typename V>
struct JsonValue<std::vector<V>> {
  static void Write(std::vector<V>& v, JsonNode& out, JsonOptions o) {
    out = JsonNode::array();
    auto& arr = out.get_ref<JsonNode::array_t&>();
    arr.reserve(v.size());
    for (auto&& item : v) {
      arr.emplace_back();
      if constexpr (std::is_same_v<V, bool>) {
        bool b = item;
        JsonValue<bool>::Write(b, arr.back(), o);
      } else {
        JsonValue<V>::Write(item, arr.back(), o);
      }
    }
  }
  static void Read(const JsonNode& in, std::vector<V>& v, JsonReader& r, const JsonPath& at) {
    if (in.is_null()) return v.clear();
    if (!in.is_array()) return r.WrongType(at, "array", in);
    v.clear();
    v.reserve(in.size());
    int64_t i = 0;
    for (const auto& item : in) {
      const JsonPath here = at.Item(i++);
      V value{};
      JsonValue<V>::Read(item, value, r, here);
      v.push_back(std::move(value));
    }
  }
};

namespace json_detail {
template <typename K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    if (auto name = EnumName(key)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (std::is_floating_point_v<K>) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, key);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
  } else {
    static_assert(std::is_integral_v<K>, "dictionary keys are text, numbers or enums");
    return std::to_string(key);
  }
}
template <typename K>
bool KeyFrom(std::string_view text, K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    key = std::string(text);
    return true;
  } else if constexpr (std::is_enum_v<K>) {
    if (auto e = EnumFromName<K>(text)) {
      key = *e;
      return true;
    }
    std::underlying_type_t<K> n{};
    if (!IntegerFromText(text, n)) return false;
    key = static_cast<K>(n);
    return true;
  } else {
    return IntegerFromText(text, key);
  }
}
}  // namespace json_detail

// A dictionary is an object whose keys are the map's keys as text. A null reads as empty.
template <typename K, typename V>
struct JsonValue<std::map<K, V>> {
  static void Write(std::map<K, V>& v, JsonNode& out, JsonOptions o) {
    out = JsonNode::object();
    auto& obj = out.get_ref<JsonNode::object_t&>();
    obj.reserve(v.size());
    for (auto& [key, value] : v) {
      obj.emplace_back(json_detail::KeyText(key), nullptr);
      JsonValue<V>::Write(value, obj.back().second, o);
    }
  }
  static void Read(const JsonNode& in, std::map<K, V>& v, JsonReader& r, const JsonPath& at) {
    if (in.is_null()) return v.clear();
    if (!in.is_object()) return r.WrongType(at, "object", in);
    v.clear();
    for (const auto& [text, item] : in.items()) {
      const JsonPath here = at.Child(text);
      K key{};
      if (!json_detail::KeyFrom(text, key)) {
        r.Warn(here, "dictionary key of the wrong form; the entry is skipped");
        continue;
      }
      V value{};
      JsonValue<V>::Read(item, value, r, here);
      v.insert_or_assign(std::move(key), std::move(value));
    }
  }
};

template <typename V>
struct JsonValue<std::optional<V>> {
  static void Write(std::optional<V>& v, JsonNode& out, JsonOptions o) {
    if (v)
      JsonValue<V>::Write(*v, out, o);
    else
      out = nullptr;
  }
  static void Read(const JsonNode& in, std::optional<V>& v, JsonReader& r, const JsonPath& at) {
    if (in.is_null()) return v.reset();
    V value{};
    JsonValue<V>::Read(in, value, r, at);
    v = std::move(value);
  }
};

template <typename V>
struct JsonValue<std::shared_ptr<V>> {
  static void Write(std::shared_ptr<V>& v, JsonNode& out, JsonOptions o) {
    if (v)
      JsonValue<V>::Write(*v, out, o);
    else
      out = nullptr;
  }
  static void Read(const JsonNode& in, std::shared_ptr<V>& v, JsonReader& r, const JsonPath& at) {
    if (in.is_null()) return v.reset();
    auto value = std::make_shared<V>();
    JsonValue<V>::Read(in, *value, r, at);
    v = std::move(value);
  }
};

// Owned sub-records (configuration assets hold their parts this way).
template <typename V>
struct JsonValue<std::unique_ptr<V>> {
  static void Write(std::unique_ptr<V>& v, JsonNode& out, JsonOptions o) {
    if (v)
      JsonValue<V>::Write(*v, out, o);
    else
      out = nullptr;
  }
  static void Read(const JsonNode& in, std::unique_ptr<V>& v, JsonReader& r, const JsonPath& at) {
    if (in.is_null()) return v.reset();
    auto value = std::make_unique<V>();
    JsonValue<V>::Read(in, *value, r, at);
    v = std::move(value);
  }
};

}  // namespace engine
