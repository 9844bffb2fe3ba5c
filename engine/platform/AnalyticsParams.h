#pragma once
// The parameters of one analytics event as the game hands them to the SDK stand-ins: names in the
// order they were first set (a later Set of the same name replaces the value in place, as the
// phone runtime's dictionary did), values of the few kinds analytics understands, plus "null" and
// "other" (a list or object) so an output can tell what it must skip. Small and flat: an event
// carries a handful of entries, so a linear search beats hashing.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/io/JsonReader.h"

namespace engine {

using AnalyticsValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JsonNode>;

// The value's type name as the debug lines show it ("Int32", "Single", "String"...).
const char* AnalyticsValueTypeName(const AnalyticsValue& value);
// The value as JSON (floats in their shortest round-trip text); null for monostate.
JsonNode AnalyticsValueToJson(const AnalyticsValue& value);

class AnalyticsParams {
public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  void Set(std::string_view key, AnalyticsValue value);
  void Set(std::string_view key, const char* text) { Set(key, AnalyticsValue(std::string(text))); }
  template <typename I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, int32_t> &&
             !std::is_same_v<I, int64_t>)
  void Set(std::string_view key, I number) {
    if constexpr (sizeof(I) <= 4 && std::is_signed_v<I>)
      Set(key, AnalyticsValue(static_cast<int32_t>(number)));
    else
      Set(key, AnalyticsValue(static_cast<int64_t>(number)));
  }

  // The value under key, or null.
  const AnalyticsValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Remove(std::string_view key);
  void Clear() { m_Entries.clear(); }
  size_t Size() const { return m_Entries.size(); }
  bool Empty() const { return m_Entries.empty(); }

  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  // {"name":value,...} in entry order.
  JsonNode ToJson() const;

private:
  std::vector<Entry> m_Entries;
};

}  // namespace engine
