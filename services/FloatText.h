#pragma once
// Floats as the shortest text that reads back as the same float ("0.01", not "0.00999999977"),
// for log lines and for dictionary keys that must be found again after a reload.
#include <optional>
#include <string>
#include <string_view>

namespace ZEV {

std::string FloatText(float value);
std::optional<float> FloatFromText(std::string_view text);

}  // namespace ZEV
