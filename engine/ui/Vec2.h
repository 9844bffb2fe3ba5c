/*
 * Plain value arithmetic: vectors are passed and returned as copies, and only the compound
 * assignments and the mutable index change one in place.
 */
#pragma once
// A 2D vector of floats (canvas units, pixels or normalized values, as the caller says).
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float vx, float vy) : x(vx), y(vy) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) { return x += o.x, y += o.y, *this; }
  constexpr Vec2& operator-=(Vec2 o) { return x -= o.x, y -= o.y, *this; }
  constexpr bool operator==(const Vec2&) const = default;
  // Axis 0 is x and every other value is y, so an axis out of range quietly reads y.
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }

  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped: from 0 to 10 on an axis, t = 0.5 gives 5 and t = 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
