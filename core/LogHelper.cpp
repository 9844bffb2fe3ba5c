/*
 * Formats vectors as text through NumberText and writes a labelled pair of numbers as three info
 * lines, so one call's output spans several log entries.
 */
#include "core/LogHelper.h"

#include "core/NumberText.h"
#include "engine/kernel/Log.h"

namespace ZEV {

void LogHelper::Log(float x, float y, std::string_view label) {
  engine::Log::Info(label);
  engine::Log::Info("x: " + NumberText(x));
  engine::Log::Info("y: " + NumberText(y));
}

std::string LogHelper::Log(engine::Vec2 v) {
  return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ")";
}

std::string LogHelper::Log(const Vector3& v) {
  return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ", " + NumberText(v.z) + ")";
}

}  // namespace ZEV
