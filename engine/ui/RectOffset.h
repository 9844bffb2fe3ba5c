#pragma once
// Insets of a box, in canvas units (a layout group's padding).
namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr float Horizontal() const { return left + right; }
  constexpr float Vertical() const { return top + bottom; }
};

}  // namespace engine::ui
