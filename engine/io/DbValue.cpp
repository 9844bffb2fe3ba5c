/*
 * Converts a cell to the type asked for by switching on the kind it holds; a mismatch gives 0 or
 * no text instead of an error.
 */
#include "engine/io/DbValue.h"

#include <charconv>

namespace engine {

int64_t DbValue::AsInt64() const {
  switch (GetKind()) {
    case Kind::Integer: return std::get<int64_t>(m_Value);
    case Kind::Real: return static_cast<int64_t>(std::get<double>(m_Value));
    case Kind::Text: {
      const std::string& text = std::get<std::string>(m_Value);
      int64_t out = 0;
      // The whole text must parse: "12" gives 12, but "12a" stops at the a, short of the end, and
      // gives 0. So do empty text, a leading space or plus sign, and a number beyond 64 bits.
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
      return ec == std::errc() && p == text.data() + text.size() ? out : 0;
    }
    case Kind::Null: break;
  }
  return 0;
}

double DbValue::AsDouble() const {
  switch (GetKind()) {
    case Kind::Integer: return static_cast<double>(std::get<int64_t>(m_Value));
    case Kind::Real: return std::get<double>(m_Value);
    case Kind::Text: {
      const std::string& text = std::get<std::string>(m_Value);
      double out = 0;
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
      return ec == std::errc() && p == text.data() + text.size() ? out : 0.0;
    }
    case Kind::Null: break;
  }
  return 0.0;
}

std::optional<std::string> DbValue::AsText() const {
  switch (GetKind()) {
    case Kind::Integer: return std::to_string(std::get<int64_t>(m_Value));
    case Kind::Real: {
      char buf[32];
      // Gives the shortest text that reads back as the same double, so 0.1 becomes "0.1" and 2.0
      // becomes "2".
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(m_Value));
      return ec == std::errc() ? std::string(buf, p) : std::string();
    }
    case Kind::Text: return std::get<std::string>(m_Value);
    case Kind::Null: break;
  }
  return std::nullopt;
}

}  // namespace engine
