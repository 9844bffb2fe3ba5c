#pragma once
// The member table of a record: one entry per stored member, in declaration order, naming the
// JSON key, how to reach the value and how it is written. One table serves writing, reading and
// the developer panel's field editor. A record declares it as a static member function:
//
//   struct StoryGF {
//     int32_t id = 0;
//     std::string name;
//     static const engine::JsonTable<StoryGF>& JsonTable();
//   };
//   const engine::JsonTable<StoryGF>& StoryGF::JsonTable() {
//     static const auto table = engine::JsonTable<StoryGF>()
//         .Field("id", &StoryGF::id)
//         .Field("name", &StoryGF::name);
//     return table;
//   }
//
// Modifiers apply to the member added last:
//   .WrittenAs("gallaryCost")  JSON key differs from the declared name
//   .AsEnumName()              enums written as their names (numbers are the default)
//   .NotStored()               neither written nor read (still listed for the field editor)
//   .ReadOnly()                written, ignored when read (Getter() members are read-only)
// Properties: .Property("SlotGallery", &GirlFriend::GetSlotGallery, &GirlFriend::SetSlotGallery)
// (the getter may compute and store; the setter's parameter type is what is read) and
// .Getter("CountImages", &GirlFriend::CountImages). A derived record starts with .Include(Base's
// table). Members of a base class may be named directly: .Field("statusCode", &Response::statusCode).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/JsonValue.h"

namespace engine {

enum JsonFlag : unsigned {
  JSON_NONE = 0,
  JSON_ENUM_AS_NAME = 1u << 0,
  JSON_NOT_STORED = 1u << 1,
  JSON_READ_ONLY = 1u << 2,
};

// What a field editor can offer for a member.
enum class JsonFieldKind { Bool, Int32, Int64, Float, Double, String, Other };

template <typename V>
constexpr JsonFieldKind FieldKindOf() {
  if constexpr (std::is_same_v<V, bool>) return JsonFieldKind::Bool;
  else if constexpr (std::is_same_v<V, int32_t>) return JsonFieldKind::Int32;
  else if constexpr (std::is_same_v<V, int64_t>) return JsonFieldKind::Int64;
  else if constexpr (std::is_same_v<V, float>) return JsonFieldKind::Float;
  else if constexpr (std::is_same_v<V, double>) return JsonFieldKind::Double;
  else if constexpr (std::is_same_v<V, std::string>) return JsonFieldKind::String;
  else return JsonFieldKind::Other;
}

template <typename T>
struct JsonMember {
  std::string name;  // as declared
  std::string key;   // in the JSON text
  unsigned flags = JSON_NONE;
  JsonFieldKind kind = JsonFieldKind::Other;
  bool isProperty = false;
  std::function<void(T&, JsonNode&, JsonOptions)> write;                          // null: never written
  std::function<void(T&, const JsonNode&, JsonReader&, const JsonPath&)> read;  // null: never read
  std::function<void*(T&)> address;  // fields only: the value itself, for the field editor

  bool Written() const { return write && !(flags & JSON_NOT_STORED); }
  bool Read() const { return read && !(flags & (JSON_NOT_STORED | JSON_READ_ONLY)); }
};

template <typename T>
class JsonTable {
public:
  JsonTable() = default;

  template <typename C, typename V>
  JsonTable Field(std::string name, V C::*field) const {
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another record");
    JsonMember<T> m;
    m.name = name;
    m.key = std::move(name);
    m.kind = FieldKindOf<V>();
    m.write = [field](T& obj, JsonNode& out, JsonOptions o) { JsonValue<V>::Write(obj.*field, out, o); };
    m.read = [field](T& obj, const JsonNode& in, JsonReader& r, const JsonPath& at) {
      JsonValue<V>::Read(in, obj.*field, r, at);
    };
    m.address = [field](T& obj) -> void* { return &(obj.*field); };
    return Added(std::move(m));
  }

  template <typename Get, typename C, typename A>
  JsonTable Property(std::string name, Get getter, void (C::*setter)(A)) const {
    static_assert(std::is_base_of_v<C, T>, "the setter belongs to another record");
    using W = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    using R = std::remove_cvref_t<A>;
    JsonMember<T> m = Reader<W>(std::move(name), getter);
    m.read = [setter](T& obj, const JsonNode& in, JsonReader& r, const JsonPath& at) {
      R value{};
      JsonValue<R>::Read(in, value, r, at);
      (obj.*setter)(std::move(value));
    };
    return Added(std::move(m));
  }

  template <typename Get>
  JsonTable Getter(std::string name, Get getter) const {
    using W = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    JsonMember<T> m = Reader<W>(std::move(name), getter);
    m.flags |= JSON_READ_ONLY;
    return Added(std::move(m));
  }

  // Copies the members of a base record's table (its properties included).
  template <typename B>
  JsonTable Include(const JsonTable<B>& base) const {
    static_assert(std::is_base_of_v<B, T>, "Include takes a base record's table");
    JsonTable t = *this;
    for (const auto& bm : base.Members()) {
      JsonMember<T> m;
      m.name = bm.name;
      m.key = bm.key;
      m.flags = bm.flags;
      m.kind = bm.kind;
      m.isProperty = bm.isProperty;
      if (bm.write) m.write = [w = bm.write](T& obj, JsonNode& out, JsonOptions o) { w(obj, out, o); };
      if (bm.read)
        m.read = [rd = bm.read](T& obj, const JsonNode& in, JsonReader& r, const JsonPath& at) { rd(obj, in, r, at); };
      if (bm.address) m.address = [a = bm.address](T& obj) { return a(obj); };
      t.Push(std::move(m));
    }
    return t;
  }

  JsonTable WrittenAs(std::string key) const {
    JsonTable t = *this;
    if (t.m_Members.empty()) return t;
    t.m_Index.erase(t.m_Members.back().key);
    t.m_Members.back().key = std::move(key);
    t.m_Index[t.m_Members.back().key] = t.m_Members.size() - 1;
    return t;
  }
  JsonTable AsEnumName() const { return WithFlag(JSON_ENUM_AS_NAME); }
  JsonTable NotStored() const { return WithFlag(JSON_NOT_STORED); }
  JsonTable ReadOnly() const { return WithFlag(JSON_READ_ONLY); }

  const std::vector<JsonMember<T>>& Members() const { return m_Members; }
  // The member stored under a JSON key, or null.
  const JsonMember<T>* FindKey(std::string_view key) const {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Members[it->second];
  }
  // The member with a declared name, or null (the field editor looks members up by name).
  const JsonMember<T>* FindName(std::string_view name) const {
    for (const auto& m : m_Members)
      if (m.name == name) return &m;
    return nullptr;
  }

  void WriteObject(T& obj, JsonNode& out) const {
    out = JsonNode::object();
    auto& members = out.get_ref<JsonNode::object_t&>();
    members.reserve(m_Members.size());
    for (const auto& m : m_Members) {
      if (!m.Written()) continue;
      members.emplace_back(m.key, nullptr);
      m.write(obj, members.back().second, JsonOptions{(m.flags & JSON_ENUM_AS_NAME) != 0});
    }
  }

  // Sets the members present in the object; others keep their values, unknown keys are ignored.
  void ReadObject(const JsonNode& in, T& obj, JsonReader& r, const JsonPath& at) const {
    if (!in.is_object()) return r.WrongType(at, "object", in);
    for (const auto& [key, value] : in.get_ref<const JsonNode::object_t&>()) {
      const JsonMember<T>* m = FindKey(key);
      if (!m || !m->Read()) continue;
      const JsonPath here = at.Child(key);
      m->read(obj, value, r, here);
    }
  }

private:
  template <typename W, typename Get>
  static JsonMember<T> Reader(std::string name, Get getter) {
    JsonMember<T> m;
    m.name = name;
    m.key = std::move(name);
    m.kind = FieldKindOf<W>();
    m.isProperty = true;
    m.write = [getter](T& obj, JsonNode& out, JsonOptions o) {
      decltype(auto) got = std::invoke(getter, obj);
      if constexpr (std::is_lvalue_reference_v<decltype(got)> && !std::is_const_v<std::remove_reference_t<decltype(got)>>) {
        JsonValue<W>::Write(got, out, o);
      } else {
        W copy = got;
        JsonValue<W>::Write(copy, out, o);
      }
    };
    return m;
  }

  JsonTable Added(JsonMember<T> m) const {
    JsonTable t = *this;
    t.Push(std::move(m));
    return t;
  }
  void Push(JsonMember<T> m) {
    m_Index[m.key] = m_Members.size();
    m_Members.push_back(std::move(m));
  }
  JsonTable WithFlag(unsigned flag) const {
    JsonTable t = *this;
    if (!t.m_Members.empty()) t.m_Members.back().flags |= flag;
    return t;
  }

  std::vector<JsonMember<T>> m_Members;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> m_Index;
};

template <typename T>
concept JsonRecord = requires {
  { T::JsonTable() } -> std::convertible_to<const JsonTable<T>&>;
};

template <JsonRecord T>
struct JsonValue<T> {
  static void Write(T& v, JsonNode& out, JsonOptions) { T::JsonTable().WriteObject(v, out); }
  static void Read(const JsonNode& in, T& v, JsonReader& r, const JsonPath& at) {
    if (in.is_null()) return r.WrongType(at, "object", in);
    T::JsonTable().ReadObject(in, v, r, at);
  }
};

}  // namespace engine
