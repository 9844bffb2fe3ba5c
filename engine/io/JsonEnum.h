#pragma once
// Names of enum values for the JSON codec. An enum gets names by specialising JsonEnumNames:
//
//   template <> struct engine::JsonEnumNames<Color> {
//     static constexpr auto values = std::to_array<std::pair<Color, std::string_view>>(
//         {{Color::red, "red"}, {Color::green, "green"}});
//   };
//
// Without names an enum is always written as its number (and reads numbers only).
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct JsonEnumNames;

template <typename E>
concept JsonNamedEnum = std::is_enum_v<E> && requires { JsonEnumNames<E>::values; };

// The value's name, or nullopt for an enum without names or a value without one.
template <typename E>
std::optional<std::string_view> EnumName(E value) {
  if constexpr (JsonNamedEnum<E>) {
    for (const auto& [v, name] : JsonEnumNames<E>::values)
      if (v == value) return name;
  }
  return std::nullopt;
}

// Exact name first, then the same name in another case.
template <typename E>
std::optional<E> EnumFromName(std::string_view text) {
  if constexpr (JsonNamedEnum<E>) {
    for (const auto& [v, name] : JsonEnumNames<E>::values)
      if (name == text) return v;
    auto same = [](std::string_view a, std::string_view b) {
      return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
             });
    };
    for (const auto& [v, name] : JsonEnumNames<E>::values)
      if (same(name, text)) return v;
  }
  return std::nullopt;
}

}  // namespace engine
