#pragma once
// Where a JSON read is, and what went wrong there. Reading never throws: a value of the wrong
// type keeps the member's default and is reported here as one warning naming the member's path
// and the two types, never the value itself (stored records hold tokens).
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Keys in the order they were declared; the tree behind every record codec.
using JsonNode = nlohmann::ordered_json;

// A link in the path from the root to the value being read; lives on the reader's stack.
struct JsonPath {
  const JsonPath* parent = nullptr;
  std::string_view key;  // member name or dictionary key
  int64_t index = -1;    // array position when not negative

  JsonPath Child(std::string_view k) const { return JsonPath{this, k, -1}; }
  JsonPath Item(int64_t i) const { return JsonPath{this, {}, i}; }
  std::string ToString() const;  // "listGirlFriend[2].id"
};

class JsonReader {
public:
  // subject names the record in warnings ("PlayerData").
  explicit JsonReader(std::string subject = {}) : m_Subject(std::move(subject)) {}

  void WrongType(const JsonPath& at, std::string_view expected, const JsonNode& found);
  void Warn(const JsonPath& at, std::string_view problem);
  int Warnings() const { return m_Warnings; }
  // Counts without logging (the developer panel's field editor reports problems itself).
  void SetQuiet(bool quiet) { m_Quiet = quiet; }

private:
  std::string m_Subject;
  int m_Warnings = 0;
  bool m_Quiet = false;
};

}  // namespace engine
