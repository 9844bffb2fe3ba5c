/*
 * Keeps an event's parameters as a flat list searched by name, and turns each value into JSON
 * according to the type its variant holds.
 */
#include "engine/platform/AnalyticsParams.h"

#include <cmath>

#include "engine/io/JsonValue.h"

namespace engine {

const char* AnalyticsValueTypeName(const AnalyticsValue& value) {
  // Indexed by the variant's position, so the order must match the type list of AnalyticsValue: an
  // int64_t is alternative 3 and gives "Int64".
  static constexpr const char* NAMES[] = {"Null", "Boolean", "Int32", "Int64", "Single", "Double", "String", "Object"};
  return NAMES[value.index()];
}

JsonNode AnalyticsValueToJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> JsonNode {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, float>) {
          // JSON has no number for NaN or infinity, so both become null.
          if (!std::isfinite(v)) return nullptr;
          return json_detail::FloatForText(v);
        } else if constexpr (std::is_same_v<V, double>) {
          if (!std::isfinite(v)) return nullptr;
          return v;
        } else {
          return JsonNode(v);
        }
      },
      value);
}

void AnalyticsParams::Set(std::string_view key, AnalyticsValue value) {
  for (auto& entry : m_Entries) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  m_Entries.emplace_back(std::string(key), std::move(value));
}

// The pointer aims into m_Entries: adding a new name, Remove or Clear can leave it dangling, so
// use it before changing the parameters.
const AnalyticsValue* AnalyticsParams::Find(std::string_view key) const {
  for (const auto& entry : m_Entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

bool AnalyticsParams::Remove(std::string_view key) {
  for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
    if (it->first == key) {
      m_Entries.erase(it);
      return true;
    }
  }
  return false;
}

JsonNode AnalyticsParams::ToJson() const {
  JsonNode out = JsonNode::object();
  for (const auto& [key, value] : m_Entries) out[key] = AnalyticsValueToJson(value);
  return out;
}

}  // namespace engine
