#pragma once
// What a tween is known by for Kill and IsTweening: nothing, a text, a number or an object. An
// object id keeps the object's instance id, not its address, so a freed address reused by a new
// object never matches the old object's tweens.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/kernel/Object.h"

namespace engine {

class TweenId {
public:
  enum class Kind { None, Text, Number, Object };

  TweenId() = default;
  TweenId(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}  // NOLINT: implicit
  TweenId(std::string_view text) : m_Kind(Kind::Text), m_Text(text) {}        // NOLINT
  TweenId(const char* text) : m_Kind(Kind::Text), m_Text(text ? text : "") {} // NOLINT
  TweenId(const Object* object)                                                // NOLINT
      : m_Kind(object ? Kind::Object : Kind::None), m_Number(object ? object->InstanceId() : 0) {}
  static TweenId Number(int64_t number) {
    TweenId id;
    id.m_Kind = Kind::Number;
    id.m_Number = number;
    return id;
  }

  Kind GetKind() const { return m_Kind; }
  bool IsNone() const { return m_Kind == Kind::None; }
  bool operator==(const TweenId& other) const {
    if (m_Kind != other.m_Kind) return false;
    if (m_Kind == Kind::Text) return m_Text == other.m_Text;
    return m_Kind == Kind::None || m_Number == other.m_Number;
  }

private:
  Kind m_Kind = Kind::None;
  std::string m_Text;
  int64_t m_Number = 0;
};

}  // namespace engine
