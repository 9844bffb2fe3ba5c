/*
 * Converts between JSON text and trees, and words the warnings raised while a tree is read into
 * records. WrongType builds its message and hands it to Warn, which counts it and renders the
 * JsonPath chain, so every parent link must still be alive then.
 */
#include "engine/io/Json.h"

#include <charconv>
#include <cstdlib>

#include "engine/kernel/Log.h"

namespace engine {

// Widening 0.1f directly would print as 0.10000000149011612; going through its shortest text "0.1"
// yields the double 0.1.
double json_detail::FloatForText(float value) {
  char buf[32];
  // The last byte is held back for the terminator that strtod needs, since to_chars writes none.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buf, nullptr);
}

std::string JsonPath::ToString() const {
  std::string out = parent ? parent->ToString() : std::string();
  // The root has neither index nor key and adds nothing, hence "(root)" in Warn.
  if (index >= 0) {
    out += '[';
    out += std::to_string(index);
    out += ']';
  } else if (!key.empty()) {
    if (!out.empty()) out += '.';
    out += key;
  }
  return out;
}

void JsonReader::WrongType(const JsonPath& at, std::string_view expected, const JsonNode& found) {
  std::string problem = "expected ";
  problem += expected;
  problem += ", found ";
  problem += found.type_name();
  problem += "; the default is kept";
  Warn(at, problem);
}

void JsonReader::Warn(const JsonPath& at, std::string_view problem) {
  // Counted before the quiet check, so Warnings() includes silenced problems.
  ++m_Warnings;
  if (m_Quiet) return;
  std::string line = "json: ";
  if (!m_Subject.empty()) {
    line += m_Subject;
    line += ' ';
  }
  const std::string path = at.ToString();
  line += path.empty() ? "(root)" : path;
  line += ": ";
  line += problem;
  Log::Warning(line);
}

std::string Json::Dump(const JsonNode& node) {
  return node.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::optional<JsonNode> Json::Parse(std::string_view text, std::string* error) {
  try {
    return JsonNode::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // The library's message quotes the text it read; stored records hold tokens, so keep only
    // the position.
    if (error) *error = "syntax error at byte " + std::to_string(e.byte);
  } catch (const std::exception&) {
    if (error) *error = "syntax error";
  }
  return std::nullopt;
}

}  // namespace engine
