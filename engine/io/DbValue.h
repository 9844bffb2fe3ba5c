#pragma once
// One SQLite cell as the game sees it: null, a 64-bit integer, a real or text. The game reads and
// binds these instead of SQLite's own types, so no game file needs the SQLite headers.
// Null reads as 0, false or no text, which is how columns added to old tables come back.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DbValue {
public:
  enum class Kind { Null, Integer, Real, Text };

  DbValue() = default;
  DbValue(std::nullptr_t) {}
  template <std::integral I>
  DbValue(I value) : m_Value(static_cast<int64_t>(value)) {}
  DbValue(double value) : m_Value(value) {}
  DbValue(std::string value) : m_Value(std::move(value)) {}
  DbValue(std::string_view value) : m_Value(std::string(value)) {}
  DbValue(const char* value) : m_Value(std::string(value)) {}
  // No text binds as null.
  DbValue(const std::optional<std::string>& value) {
    if (value) m_Value = *value;
  }

  Kind GetKind() const { return static_cast<Kind>(m_Value.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Integer view: a real is truncated, text that is not a whole number and null give 0.
  int64_t AsInt64() const;
  int32_t AsInt32() const { return static_cast<int32_t>(AsInt64()); }
  bool AsBool() const { return AsInt64() != 0; }
  double AsDouble() const;
  // Text view: null gives no text; numbers give their decimal text.
  std::optional<std::string> AsText() const;

  bool operator==(const DbValue& other) const = default;

private:
  std::variant<std::monostate, int64_t, double, std::string> m_Value;
};

}  // namespace engine
