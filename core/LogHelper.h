#pragma once
// Debug log lines and texts for vectors.
#include <string>
#include <string_view>

#include "core/Vector3.h"
#include "engine/ui/Vec2.h"

namespace ZEV {

class LogHelper {
public:
  static void Log(engine::Vec2 v, std::string_view label) { Log(v.x, v.y, label); }
  // Three log lines: the label, "x: " and x, "y: " and y.
  static void Log(float x, float y, std::string_view label);
  // "(x, y)"
  static std::string Log(engine::Vec2 v);
  // "(x, y, z)"
  static std::string Log(const Vector3& v);
};

}  // namespace ZEV
